// A full-screen overlay of the play screen: a pressable backdrop and, centred over it, a panel
// holding a column. It starts hidden; the play screen's control layer shows and hides it.
#pragma once

#include <string>

#include "gui/Control.hpp"

namespace combrite {

class Button;
class CenterContainer;
class PanelContainer;
class VBoxContainer;

class PlayOverlay : public Control {
public:
    PlayOverlay(std::string name, const char* panel_name);

    Button& backdrop() const { return *backdrop_; }
    // The area the panel is centred in.
    CenterContainer& centre() const { return *centre_; }
    PanelContainer& panel() const { return *panel_; }
    VBoxContainer& column() const { return *column_; }

private:
    Button* backdrop_ = nullptr;
    CenterContainer* centre_ = nullptr;
    PanelContainer* panel_ = nullptr;
    VBoxContainer* column_ = nullptr;
};

}  // namespace combrite

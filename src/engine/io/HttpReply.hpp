// What one HTTP GET came back with.
#pragma once

#include <string>
#include <vector>

namespace combrite {

struct HttpReply {
    enum class Result {
        SUCCESS,                   // a reply arrived, whatever its status code
        CANT_CONNECT,              // no route, refused, or the host name did not resolve
        TLS_HANDSHAKE_ERROR,       // the peer's certificate did not verify, or TLS failed
        TIMEOUT,                   // the whole transfer took longer than the time-out
        BODY_SIZE_LIMIT_EXCEEDED,  // the body grew beyond the cap
        REDIRECT_LIMIT_REACHED,    // more redirects than allowed
        REQUEST_FAILED,            // any other transport failure
    };

    Result result = Result::REQUEST_FAILED;
    int status_code = 0;
    std::vector<std::string> headers;  // "Name: value" lines of the final response
    std::string body;
    std::string error;  // the transport's own words for a failure, when it has them
};

}  // namespace combrite

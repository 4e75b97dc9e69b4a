#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace tandor::sandbox {

/// One HTTP request, read whole.
struct Request {
    std::string method;
    std::string target;                          ///< As it was sent, with its percent signs and query.
    std::string path;                            ///< Decoded, without the query.
    std::map<std::string, std::string> headers;  ///< The names are in lower case.
    std::string body;

    /// Empty when the header is absent.
    std::string Header(const std::string& lowerCaseName) const {
        const auto found = headers.find(lowerCaseName);
        return found == headers.end() ? std::string{} : found->second;
    }
};

/// One HTTP reply.
struct Response {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::string setCookie;
    int errorCode = 0;  ///< Repeats the code in the body of a backend reply, for whoever watches the traffic.
};

/// A request together with the answer that it got.
struct Exchange {
    std::string route;  ///< Empty when no route matched.
    Request request;
    Response response;
    bool scripted = false;  ///< A scripted fault took a hand in the answer.
};

/// Thrown by a handler to undo its work and answer with a failing HTTP status.
class HttpError : public std::runtime_error {
public:
    HttpError(int failingStatus, const std::string& reason) : runtime_error(reason), status(failingStatus) {}

    int status;
};

}  // namespace tandor::sandbox

// Inside the services, what goes wrong is thrown in words for the user. It is caught where a call came in.
#pragma once

#include <stdexcept>
#include <string>

namespace services {

class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Runs the body, and answers what went wrong; empty when nothing did.
template <class Body>
std::string Attempt(Body&& body) noexcept {
    try {
        body();
        return {};
    } catch (const Failure& failure) {
        return failure.what();
    } catch (...) {
        // Short enough to need no memory, which may be what ran out.
        return "内部エラー";
    }
}

}  // namespace services

#pragma once

#include <string>

namespace http {

/// The body at an http or https address whose query is already escaped. Blocks, so call it from a job.
/// Throws when there is no answer or the answer is no success.
std::string Get(const std::string& url);
/// A value made safe to stand in a query.
std::string Escape(const std::string& value);

}  // namespace http

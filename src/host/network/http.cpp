/*
 * Fetches one address with a blocking GET. The address is split because the client is built from
 * the origin and asked for the path; each failure becomes an exception.
 */
#include "host/network/http.h"

#include <httplib.h>

#include "engine/core/text.h"

namespace http {
namespace {

constexpr int kPatienceSeconds = 10;
constexpr std::string_view kAfterScheme = "://";

}  // namespace

std::string Get(const std::string& url) {
    const std::size_t scheme = url.find(kAfterScheme);
    if (scheme == std::string::npos) throw std::invalid_argument(Format("'{}' is no web address", url));
    // Without a slash or question mark the origin is the whole address and the path is empty.
    const std::string origin = url.substr(0, url.find_first_of("/?", scheme + kAfterScheme.size()));
    const std::string path = url.substr(origin.size());

    httplib::Client client(origin);
    client.set_url_encode(false);
    client.set_connection_timeout(kPatienceSeconds);
    client.set_read_timeout(kPatienceSeconds);
    // A path of "?q=1" is sent as "/?q=1".
    const httplib::Result answer = client.Get(path.starts_with('/') ? path : "/" + path);
    if (!answer) throw std::runtime_error(Format("{} does not answer: {}", origin, to_string(answer.error())));
    // Any 2xx passes; a redirect throws, as the client does not follow it by default.
    if (answer->status / 100 != 2) throw std::runtime_error(Format("{} answers HTTP {}", origin, answer->status));
    return answer->body;
}

std::string Escape(const std::string& value) { return httplib::detail::encode_query_param(value); }

}  // namespace http

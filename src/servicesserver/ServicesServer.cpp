/*
 * Answers HTTP GET requests from bodies held in memory, with optional faults applied on the way
 * out. The constructor binds the port, loads the documents, draws the pictures and only then
 * starts the listening thread, which hands each request to serve(). The document and picture maps
 * are not changed after that, so serve() reads them without a lock; the hit counts do change and
 * are guarded by hitsMutex_.
 */
#include "servicesserver/ServicesServer.h"

#include "servicesserver/CountryReply.h"
#include "servicesserver/HouseAdCards.h"
#include "servicesserver/PromoPictures.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace services {

namespace {

constexpr const char* kNotJson = "<html><body>Service busy</body></html>";

std::string replaceAll(std::string text, std::string_view from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // expanded again. `from` must not be empty, since an empty text matches at every position and
    // the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string page(const std::string& title, const std::string& body) {
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title +
           "</title></head><body><h1>" + title + "</h1><p>" + body + "</p></body></html>";
}

// A body of which only `sent` bytes go out before the connection closes.
void cutShort(httplib::Response& response, std::string body, std::size_t sent, const char* type) {
    // The size is read before the body moves into the lambda, which then owns the bytes until the
    // reply is sent.
    const std::size_t length = body.size();
    response.set_content_provider(
        length, type,
        [body = std::move(body), sent](std::size_t, std::size_t, httplib::DataSink& sink) {
            if (sent > 0) {
                sink.write(body.data(), sent);
            }
            // Returning false makes httplib give up on the reply and close the connection,
            // although the header has announced the full length.
            return false;
        });
}

} // namespace

std::filesystem::path ServicesServer::sampleDocuments() {
    return CRANESIM_REMOTE_DOCUMENTS;
}

ServicesServer::ServicesServer(ServicesServerOptions options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
    if (options_.documents.empty()) {
        options_.documents = sampleDocuments();
    }
    // One request per connection: stopping never waits for an idle client.
    server_->set_keep_alive_max_count(1);
    // One pattern catches every GET path, because the fault prefixes must come off before a path
    // can be matched; the routing is done in serve().
    server_->Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        serve(request, response);
    });
    int port = 0;
    if (options_.port > 0) {
        // A failed bind becomes 0 here and -1 from bind_to_any_port(), so the one test below
        // covers both.
        port = server_->bind_to_port(options_.host, options_.port) ? options_.port : 0;
    } else {
        port = server_->bind_to_any_port(options_.host);
    }
    if (port <= 0) {
        error_ = "cannot listen on " + options_.host + ":" + std::to_string(options_.port);
        return;
    }
    // The port has to be stored before loadDocuments(), which writes baseUrl() into the texts.
    // With options_.port at 0 the real port is known only after the bind.
    port_ = port;
    if (!loadDocuments()) {
        // Port 0 makes running() false, while error_ keeps the reason set by loadDocuments().
        port_ = 0;
        return;
    }
    pictures_ = makePromoPictures();
    pictures_.merge(makeHouseAdCards());
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits until the listener is really running, so that a stop() straight after construction has
    // a running server to end and its join() can return.
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

ServicesServer::~ServicesServer() {
    stop();
}

void ServicesServer::stop() {
    server_->stop();
    // The thread is joinable only if construction got as far as starting it and no earlier call
    // has joined it, so the destructor may follow an explicit stop().
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::string ServicesServer::baseUrl() const {
    return "http://" + options_.host + ":" + std::to_string(port_);
}

int ServicesServer::hits(const std::string& path) const {
    std::lock_guard lock(hitsMutex_);
    const auto found = hits_.find(path);
    return found == hits_.end() ? 0 : found->second;
}

bool ServicesServer::loadDocuments() {
    // Two request paths share localpromo.json; each gets its own entry in documents_.
    const std::pair<const char*, const char*> files[] = {
        {"/remote/settings.json", "settings.json"},
        {"/remote/localpromo.json", "localpromo.json"},
        {"/remote/globalpromo.json", "localpromo.json"},
        {"/remote/randompromo.json", "randompromo.json"},
    };
    for (const auto& [path, file] : files) {
        std::ifstream in(options_.documents / file);
        if (!in) {
            error_ = "cannot read " + (options_.documents / file).string();
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        documents_[path] = replaceAll(text.str(), "{base}", baseUrl());
    }
    return true;
}

void ServicesServer::serve(const httplib::Request& request, httplib::Response& response) {
    std::string_view path = request.path;
    // A copy, so that prefixes on this request add to the server-wide fault without changing it
    // for later requests.
    ServiceFault fault = options_.fault;
    fault.takePrefixes(path);
    const std::string resource(path);
    {
        // The count goes up before the lookup, so paths answered with 404 are counted too. The
        // lock ends with this block, so a delayed reply does not hold up other requests or hits().
        std::lock_guard lock(hitsMutex_);
        ++hits_[resource];
    }
    if (fault.delayMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
    }
    std::string body;
    const char* type = "application/json";
    if (const auto document = documents_.find(resource); document != documents_.end()) {
        body = document->second;
    } else if (const auto picture = pictures_.find(resource); picture != pictures_.end()) {
        body = picture->second;
        type = "image/png";
    } else if (resource == "/ads/cards.txt") {
        // The house ads: our own cards, a picture and the page it links to per line.
        for (const char* card : kHouseAdCardNames) {
            body += baseUrl() + "/ads/" + card + ".png " + baseUrl() + "/ads/" + card + ".html\n";
        }
        type = "text/plain";
    } else if (resource == "/country") {
        body = countryReply(options_.country);
    } else if (resource == "/privacy.html") {
        body = page("Privacy policy", "The sample services keep nothing about you.");
        type = "text/html";
    } else if (resource.starts_with("/ads/") && resource.ends_with(".html")) {
        body = page("Cranesim", "A sample page a house ad links to.");
        type = "text/html";
    } else if (resource.starts_with("/promo/") && resource.ends_with(".html")) {
        body = page("Promotion", "A sample page a promo links to.");
        type = "text/html";
    } else {
        // An unknown path returns here, ahead of the faults below: /fault/status/503/nothing gives
        // 404, not 503. Only the delay has already taken effect.
        response.status = 404;
        response.set_content("not found", "text/plain");
        return;
    }
    // A status fault replaces the whole reply, so notJson, drop and truncate have no effect beside
    // it.
    if (fault.status != 0) {
        response.status = fault.status;
        response.set_content("fault", "text/plain");
        return;
    }
    if (fault.notJson) {
        // The swap comes before the cutting, so notjson combined with truncate announces the 38
        // bytes of this page and sends 19.
        body = kNotJson;
        type = "text/html";
    }
    // Drop is tested first and so wins when truncate is set as well.
    if (fault.drop) {
        cutShort(response, std::move(body), 0, type);
    } else if (fault.truncate) {
        // Worked out before the move below, which would leave nothing to measure.
        const std::size_t half = body.size() / 2;
        cutShort(response, std::move(body), half, type);
    } else {
        response.set_content(body, type);
    }
}

} // namespace services

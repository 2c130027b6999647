#pragma once

#include "servicesserver/ServiceFault.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace services {

struct ServicesServerOptions {
    std::filesystem::path documents; // folder of settings.json, localpromo.json, randompromo.json
    std::string country = "US"; // the country code the lookup answers with
    std::string host = "127.0.0.1";
    int port = 0; // 0: any free port
    ServiceFault fault; // put on every reply
};

// The reference services server: the remote settings and promo documents, the promo pictures
// (generated), a country lookup reply and a privacy page, with faults on demand (ServiceFault).
// Serves on its own threads from construction until destruction or stop(). In the documents
// the text {base} stands for the server's own address, so picture and link addresses point
// back at it. The files are read once, at start.
//
//   GET /remote/settings.json, /remote/localpromo.json, /remote/globalpromo.json,
//       /remote/randompromo.json                 the documents (globalpromo is localpromo)
//   GET /promo/NAME.png                          a generated picture (one, two, three, four,
//                                                banner, random1 ... random6)
//   GET /promo/NAME.html                         the page a promo links to
//   GET /country                                 {"country_code", "country_name", "city", ...}
//   GET /privacy.html                            the privacy policy page
class ServicesServer {
  public:
    // Starts serving; running() is false (and error() says why) when the port cannot be bound.
    explicit ServicesServer(ServicesServerOptions options);
    ~ServicesServer();
    ServicesServer(const ServicesServer&) = delete;
    ServicesServer& operator=(const ServicesServer&) = delete;

    bool running() const { return port_ > 0; }
    const std::string& error() const { return error_; }
    int port() const { return port_; }
    std::string baseUrl() const;
    // Requests served for a path (fault prefixes removed), since start.
    int hits(const std::string& path) const;
    void stop();

    // The folder of the sample documents this build ships.
    static std::filesystem::path sampleDocuments();

  private:
    void serve(const httplib::Request& request, httplib::Response& response);
    bool loadDocuments();

    ServicesServerOptions options_;
    std::map<std::string, std::string> documents_; // path -> body, {base} replaced
    std::map<std::string, std::string> pictures_; // path -> PNG bytes
    mutable std::mutex hitsMutex_;
    std::map<std::string, int> hits_;
    std::string error_;
    int port_ = 0;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

} // namespace services

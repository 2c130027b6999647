// cranesim-services: the reference services server a developer or an operator runs beside the
// game. It prints the address it serves on and runs until interrupted.
#include "servicesserver/ServicesServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    // Each option is bound to a field here, so a field whose option is not given keeps the default
    // from the struct.
    services::ServicesServerOptions options;
    CLI::App cli{"Reference services server: remote settings and promo documents, promo "
                 "pictures, a country lookup and faults on demand"};
    cli.add_option("--country", options.country, "Country code the lookup answers with (US)");
    cli.add_option("--port", options.port, "Port to listen on (default: any free port)");
    cli.add_option("--host", options.host, "Address to listen on (default 127.0.0.1)");
    cli.add_option("--documents", options.documents,
                   "Folder of settings.json, localpromo.json and randompromo.json");
    cli.add_option("--status", options.fault.status, "Answer every request with this status");
    // A delay outside 0 to 60000 ms makes the parse fail, so the server is never started with it.
    cli.add_option("--delay-ms", options.fault.delayMs, "Wait this long before every answer")
        ->check(CLI::Range(0, 60'000));
    cli.add_flag("--truncate", options.fault.truncate, "Send half of every body, then close");
    cli.add_flag("--not-json", options.fault.notJson, "Send an HTML page instead of every body");
    cli.add_flag("--drop", options.fault.drop, "Close every connection before the body");
    // The macro returns from main by itself on a bad option or after --help, so nothing below runs
    // then.
    CLI11_PARSE(cli, argc, argv);

    // The server's threads inherit the blocked signals, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    services::ServicesServer server(options);
    // A server that did not start is reported on the error stream with exit code 1, before any
    // address is printed.
    if (!server.running()) {
        std::cerr << "cranesim-services: " << server.error() << '\n';
        return 1;
    }
    // The address comes from the running server, so it can show a port picked at start. The
    // closing endl flushes, so a reader of piped output sees it before the wait begins.
    std::cout << "cranesim-services: serving on " << server.baseUrl() << " (country "
              << options.country << ")\n"
              << "play against it: build/cranesim --services " << server.baseUrl() << std::endl;
    int received = 0;
    // Blocks the main thread until an interrupt or a termination request arrives; both lead to the
    // same orderly stop.
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}

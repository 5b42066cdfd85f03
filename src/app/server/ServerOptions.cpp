/*
 * Turns the command line into a filled ServerConfig. The arguments are first collected as option
 * and value pairs, where unknown, repeated and incomplete ones are rejected; only then is the
 * configuration file loaded, the given options laid over it and the result checked as a whole. An
 * exception after that point can leave config half filled, so a caller must not go on with it.
 */
#include "app/server/ServerOptions.h"

#include <charconv>
#include <map>

#include "app/server/ConfigError.h"

namespace engine_server {

namespace {

int Number(const std::string& option, const std::string& text, int min, int max) {
    int value = 0;
    // from_chars takes no leading blank or plus sign and stops at the first character that is no
    // digit, so the end is compared too: "8443x" yields 8443 but is refused, as are an empty text
    // and a value too large for int.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw ConfigError(option + " must be a number from " + std::to_string(min) + " to " +
                          std::to_string(max) + ", not \"" + text + "\"");
    return value;
}

}  // namespace

std::string ServerOptions::Usage() {
    return "usage: xiangqi-engine-server --cert FILE --key FILE [options]\n"
           "Serves POST /engine over HTTPS (TLS only): form fields FEN, optional Ban=move:<move>\n"
           "and Level=<level>; the answer is one move string, xxxx for none.\n"
           "  --host ADDRESS   address to listen on (default 127.0.0.1)\n"
           "  --port N         port to listen on, 0 for any free one (default 8443)\n"
           "  --cert FILE      PEM certificate chain of the server (required)\n"
           "  --key FILE       PEM private key of the certificate (required)\n"
           "  --config FILE    JSON settings: workers, queue, queueWaitMs, connections,\n"
           "                   maxBodyBytes, maxMoveMs, keepAliveRequests, defaultLevel, levels,\n"
           "                   uci, hashMb\n"
           "  --workers N      threads of the built-in engine, one engine each (default: one\n"
           "                   per core)\n"
           "  --queue N        requests that may wait for an engine; more get 503\n"
           "  --help           this text\n"
           "SIGTERM or SIGINT ends the server: running searches answer their best move so far,\n"
           "waiting requests get 503.\n";
}

ServerOptions::Action ServerOptions::Parse(const std::vector<std::string>& arguments,
                                           ServerConfig& config) {
    std::map<std::string, std::string> values;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Help leaves config untouched, but it only wins over what follows it: an unknown option
        // in front of it still throws.
        if (option == "--help" || option == "-h") return Action::Help;
        // Each name here takes a value. A new option needs an entry here, a line in Usage and its
        // own step after the loop.
        static const char* const kKnown[] = {"--host",   "--port",    "--cert", "--key",
                                             "--config", "--workers", "--queue"};
        bool known = false;
        for (const char* name : kKnown)
            known = known || option == name;
        if (!known) throw ConfigError("unknown option \"" + option + "\" (see --help)");
        if (i + 1 >= arguments.size()) throw ConfigError(option + " needs a value");
        if (values.contains(option)) throw ConfigError(option + " is given twice");
        values[option] = arguments[++i];
    }
    // Loaded first, wherever --config stands among the arguments, so that the options below
    // override the file.
    if (values.contains("--config")) config.LoadFile(values["--config"]);
    if (values.contains("--host")) config.host = values["--host"];
    if (values.contains("--port")) config.port = Number("--port", values["--port"], 0, 65535);
    if (values.contains("--workers"))
        config.workers = Number("--workers", values["--workers"], 1, ServerConfig::kMaxWorkers);
    if (values.contains("--queue"))
        config.queue = Number("--queue", values["--queue"], 0, ServerConfig::kMaxQueue);
    // Judged by the options alone: paths that loading the file may have set do not count, and the
    // assignments below overwrite them.
    if (!values.contains("--cert") || !values.contains("--key"))
        throw ConfigError("--cert and --key are required: the server speaks TLS only");
    config.certFile = values["--cert"];
    config.keyFile = values["--key"];
    config.Check();
    return Action::Serve;
}

}  // namespace engine_server

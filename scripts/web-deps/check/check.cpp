// Uses each library of the prefix once and prints OK when all of them work.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <sodium.h>
#include <sqlite3.h>
#include <zlib.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

int failures = 0;

// A failed check is counted and the run goes on, so one run reports every library that fails.
void expect(bool ok, const char* what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok) ++failures;
}

// Tells a filled buffer from an untouched one: 32 random bytes are all zero with a chance of 1 in
// 2^256.
bool any_nonzero(const unsigned char* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (p[i] != 0) return true;
    return false;
}

// A PNG written by SDL_image through libpng and read back.
bool png_round_trip() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    // The memory stream cannot grow, so an image that needs more than 4096 bytes would fail to
    // save.
    std::vector<unsigned char> buf(4096);
    SDL_RWops* out = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
    bool saved = IMG_SavePNG_RW(s, out, 0) == 0;
    // The third argument of the save, 0, leaves the stream open, so its position can still be read
    // here as the PNG's length. This must come before the close.
    Sint64 size = SDL_RWtell(out);
    SDL_RWclose(out);
    SDL_FreeSurface(s);
    if (!saved || size <= 0) return false;
    SDL_Surface* back = IMG_LoadPNG_RW(SDL_RWFromConstMem(buf.data(), static_cast<int>(size)));
    bool ok = back && back->w == 4 && back->h == 3;
    if (back) SDL_FreeSurface(back);
    return ok;
}

}  // namespace

int main() {
    // With no flags SDL starts no video or audio subsystem, so the check needs no display or sound
    // device.
    expect(SDL_Init(0) == 0, "SDL_Init");
    expect(TTF_Init() == 0, "TTF_Init");
#ifdef CHECK_FONT
    if (TTF_Font* font = TTF_OpenFont(CHECK_FONT, 24)) {
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Xiangqi", SDL_Color{0, 0, 0, 255});
        expect(text && text->w > 0, "TTF_RenderUTF8_Blended");
        if (text) SDL_FreeSurface(text);
        TTF_CloseFont(font);
    } else {
        expect(false, "TTF_OpenFont");
    }
#endif
    // IMG_Init returns a mask of the formats that are ready, so the PNG bit is tested rather than
    // the whole value.
    expect((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0, "IMG_Init(IMG_INIT_PNG)");
    expect(png_round_trip(), "PNG save and load");
    expect((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0, "Mix_Init(MIX_INIT_OGG)");

    sqlite3* db = nullptr;
    std::string answer;
    bool opened = sqlite3_open(":memory:", &db) == SQLITE_OK;
    if (opened) {
        // The callback runs once per result row, so only the SELECT reaches it. It copies the text
        // because SQLite's pointers last only for the call. An SQL error leaves the answer empty,
        // which fails the comparison with 42.
        sqlite3_exec(
            db, "CREATE TABLE t(x); INSERT INTO t VALUES (41); SELECT x + 1 FROM t;",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                return 0;
            },
            &answer, nullptr);
        sqlite3_close(db);
    }
    expect(opened && answer == "42", "sqlite3 query");
    expect(sqlite3_threadsafe() != 0, "sqlite3 thread-safe");

    // The result is 0 on the first call, 1 if already initialised and -1 on failure.
    expect(sodium_init() >= 0, "sodium_init");
    // The generator seeded by getentropy(), not the JS hook of the main thread.
    expect(std::strcmp(randombytes_implementation_name(), "internal") == 0,
           "randombytes implementation");
    unsigned char bytes[32] = {};
    randombytes_buf(bytes, sizeof bytes);
    expect(any_nonzero(bytes, sizeof bytes), "randombytes_buf");
    // Random bytes on another thread too, where the page's main-thread state is absent.
    unsigned char thread_bytes[32] = {};
    // The join must finish before the buffer is read, and destroying a thread that is still
    // joinable would terminate the program.
    std::thread([&] { randombytes_buf(thread_bytes, sizeof thread_bytes); }).join();
    // Equal buffers would mean that both threads received the same random stream.
    expect(any_nonzero(thread_bytes, sizeof thread_bytes) &&
               std::memcmp(bytes, thread_bytes, sizeof bytes) != 0,
           "randombytes_buf on a thread");
    unsigned char key[crypto_secretbox_KEYBYTES], nonce[crypto_secretbox_NONCEBYTES];
    crypto_secretbox_keygen(key);
    randombytes_buf(nonce, sizeof nonce);
    const unsigned char msg[] = "move";
    // The box holds the authentication tag plus the message: 16 + 5 = 21 bytes, as sizeof msg
    // counts the terminating zero.
    unsigned char boxed[crypto_secretbox_MACBYTES + sizeof msg], opened_msg[sizeof msg];
    crypto_secretbox_easy(boxed, msg, sizeof msg, nonce, key);
    // Opening returns 0 only if the tag matches; otherwise the comparison is skipped and the
    // unfilled opened_msg is not read.
    expect(crypto_secretbox_open_easy(opened_msg, boxed, sizeof boxed, nonce, key) == 0 &&
               std::memcmp(opened_msg, msg, sizeof msg) == 0,
           "crypto_secretbox");

    pugi::xml_document doc;
    bool parsed = doc.load_string("<board><piece name='general' file='5'/></board>");
    // A missing node or attribute gives an empty handle whose as_int is 0, so a bad parse fails
    // the check without crashing.
    expect(parsed && doc.child("board").child("piece").attribute("file").as_int() == 5,
           "pugixml parse");

    bool caught = false;
    try {
        throw std::runtime_error("thrown");
    } catch (const std::exception& e) {
        caught = std::strcmp(e.what(), "thrown") == 0;
    }
    expect(caught, "C++ exceptions");

    const char text[] = "red black red black red black red black red black red black";
    // The size starts as the worst-case capacity; compress replaces it with the real length, which
    // uncompress then takes as its input size.
    uLongf packed_size = compressBound(sizeof text);
    std::vector<Bytef> packed(packed_size);
    std::vector<Bytef> unpacked(sizeof text);
    uLongf unpacked_size = sizeof text;
    bool zipped = compress(packed.data(), &packed_size, reinterpret_cast<const Bytef*>(text),
                           sizeof text) == Z_OK &&
                  uncompress(unpacked.data(), &unpacked_size, packed.data(), packed_size) == Z_OK;
    expect(zipped && unpacked_size == sizeof text &&
               std::memcmp(unpacked.data(), text, sizeof text) == 0,
           "zlib compress");

    // The libraries are closed in the reverse order of their start, with SDL last.
    Mix_Quit();
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    if (failures == 0) std::puts("OK");
    return failures == 0 ? 0 : 1;
}

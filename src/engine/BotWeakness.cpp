#include "engine/BotWeakness.h"

#include <algorithm>
#include <array>

namespace engine {

using Engine = ChineseChessAIAPI::Engine;
using Api = ChineseChessAIAPI;

namespace {

// The lead of the searched move over the best shallow score, in evaluation units (a third of a
// pawn): without it, a quiet move scoring as well by the shallow look would be played instead
// on every other move, however small the weakness.
constexpr int SEARCHED_MOVE_LEAD = 10;

// A small seeded generator (splitmix64): the same seed, the same draws, on every machine.
class NoiseSource {
  public:
    explicit NoiseSource(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, bound), bound > 0.
    int Below(int bound) { return static_cast<int>(Next() % static_cast<uint64_t>(bound)); }

  private:
    uint64_t state_;
};

// True when the side to move has no legal move: the move just made mates (or stalemates,
// which loses in this game too).
bool NoLegalReply(Engine& engine, Engine::ScoredMove* scratch) {
    const int count = engine.generateMoves(Api::ALL_MOVES, scratch);
    for (int i = 0; i < count; ++i) {
        if (engine.makeMove(scratch[i].move)) {
            engine.takeBack();
            return false;
        }
    }
    return true;
}

// The root move's score for its mover: the position it leaves (overlooking every reply), or
// that position after the opponent's captures.
int ShallowScore(Engine& engine, bool overlook) {
    if (overlook) return -engine.evaluate();
    return -engine.quiescence(-Api::INFINITY_SCORE, Api::INFINITY_SCORE);
}

}  // namespace

int BotWeakness::Choose(Engine& engine, int searched, int weakness, uint32_t seed) {
    if (weakness <= 0 || searched == 0) return searched;
    const TimeControlItem timing = engine.getTimeControl();
    // The shallow look ignores the spent clock (it is a few thousand nodes at most), but a
    // search abandoned by its caller, or one at its node limit, answers at once.
    engine.resetTimeControl();
    engine.checkTime();
    if (engine.getTimeControl().stopped) {
        engine.setTimeControl(timing);
        return searched;
    }
    weakness = std::min(weakness, FULL_OVERLOOK);
    NoiseSource noise(uint64_t{seed} << 32 ^ static_cast<uint32_t>(engine.GetHashKey()) ^
                      static_cast<uint64_t>(engine.GetGamePly()) << 24);
    const bool overlook = noise.Below(2 * FULL_OVERLOOK) < weakness;

    std::array<Engine::ScoredMove, Engine::MAX_MOVES> roots;
    std::array<Engine::ScoredMove, Engine::MAX_MOVES> replies;
    const int count = engine.generateMoves(Api::ALL_MOVES, roots.data());
    int chosen = searched, chosenScore = -Api::INFINITY_SCORE;
    int searchedScore = -Api::INFINITY_SCORE, bestShallow = -Api::INFINITY_SCORE;
    for (int i = 0; i < count; ++i) {
        const int move = roots[i].move;
        if (!engine.makeMove(move)) {
            roots[i].score = -Api::INFINITY_SCORE - 1;
            continue;
        }
        const bool mates = NoLegalReply(engine, replies.data());
        roots[i].score = mates ? Api::MATE_VALUE : ShallowScore(engine, overlook);
        engine.takeBack();
        if (mates) {
            engine.setTimeControl(timing);
            return move;
        }
        bestShallow = std::max(bestShallow, roots[i].score);
        if (move == searched) searchedScore = roots[i].score;
    }
    for (int i = 0; i < count; ++i) {
        if (roots[i].score < -Api::INFINITY_SCORE) continue;
        // The searched move is what the level's own search trusts most: it leads the shallow
        // scores by a margin, so a small weakness only now and then gives it up.
        const int base = roots[i].move == searched
                             ? std::max(searchedScore, bestShallow) + SEARCHED_MOVE_LEAD
                             : roots[i].score;
        const int score = base - noise.Below(weakness);
        if (score > chosenScore) {
            chosenScore = score;
            chosen = roots[i].move;
        }
    }
    engine.setTimeControl(timing);
    return chosen;
}

}  // namespace engine

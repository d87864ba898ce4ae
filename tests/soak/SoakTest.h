#pragma once

#include "support/WindowTest.h"

namespace moonvale::test {

/// The soak runs are short by default. With MOONVALE_SOAK=long in the environment they take their full size.
inline int Soak(int usually, int onRequest) {
    const char* size = std::getenv("MOONVALE_SOAK");
    return size && std::string_view(size) == "long" ? onRequest : usually;
}

class SoakTest : public GameTest {
protected:
    /// Gives consent and leaves the first launch behind; the game is left in the lobby.
    void BecomeAReturningPlayer();
    /// From the lobby into the one-chapter book, up to a line of its dialogue.
    void OpenTheShortBook();
    void LeaveTheChapter();

    /// Does what a player who wants out would try, until the lobby answers taps. False when nothing leads there.
    bool FindTheWayToTheLobby();

    /// The decoded content of each state file and per-book file, by its path in the data folder.
    std::map<std::string, std::string> ReadStateFiles() const;
};

}  // namespace moonvale::test

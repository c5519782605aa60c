package qelvarin.slots.brastovime;

import qelvarin.slots.brastovime.Player.Refusal;

/** The double-up game's lines; the shared waits and taps are the {@link Player}'s. */
final class ShowPlayer {
    private final Player player;

    ShowPlayer(Player player) {
        this.player = player;
    }

    /** Taps the double-up button: the game opens on the spin's win. */
    void openDoubleUp() throws Refusal {
        player.press(Verbs.DOUBLE_BUTTON);
        if (!doubleUpOpen()) {
            throw new Refusal("the double-up game did not open: the spin has no win to double");
        }
    }

    /** Turns the K-th card of the double-up game and waits until its deal is decided. */
    void turnCard(int card) throws Refusal {
        player.waitUntilIdle();
        if (!doubleUpOpen()) {
            throw new Refusal("no double-up game is open");
        }
        Player.tap(Player.shownNode(Verbs.CARD_PREFIX + card));
        player.settle();
    }

    /**
     * A whole double-up as a cautious player plays it: card K turned, again after an equal rank, the stake
     * taken after a higher one; a lower one ends it on its own.
     */
    void doubleUp(int card) throws Refusal {
        openDoubleUp();
        while (true) {
            turnCard(card);
            long[] state = SlotsRenderer.nativeDoubleUp();
            if (state[SlotsRenderer.DOUBLE_OPEN] == 0) {
                return;
            }
            if (state[SlotsRenderer.DOUBLE_LAST_OUTCOME] > 0) {
                player.press(Verbs.TAKE_BUTTON);
                return;
            }
        }
    }

    private static boolean doubleUpOpen() {
        return SlotsRenderer.nativeDoubleUp()[SlotsRenderer.DOUBLE_OPEN] != 0;
    }
}

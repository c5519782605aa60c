package qelvarin.slots.brastovime;

import java.util.Locale;

import qelvarin.slots.brastovime.Player.Refusal;

/**
 * The bonus game's lines and the bonus games played inside a run of spins; the shared waits and taps are the
 * {@link Player}'s.
 */
final class BonusPlayer {
    private final Player player;
    private final Transcript transcript;

    BonusPlayer(Player player, Transcript transcript) {
        this.player = player;
        this.transcript = transcript;
    }

    /** Picks the K-th object the bonus game offers, counted in the game's order, and shows the window it led to. */
    void pick(int k) throws Refusal {
        pickOnOffer(k);
        player.showWindowIfAny();
    }

    /** The pick and its prize. */
    private void pickOnOffer(int k) throws Refusal {
        long[] open = SlotsRenderer.nativeBonus();
        if (open != null && open[SlotsRenderer.BONUS_PLAYS_ITSELF] != 0) {
            throw new Refusal("the bonus game of machine " + open[SlotsRenderer.BONUS_MACHINE]
                    + " plays by itself and takes no pick; spins waits for it to end");
        }
        player.waitUntilIdle();
        long[] bonus = SlotsRenderer.nativeBonus();
        if (bonus == null || bonus[SlotsRenderer.BONUS_ON_OFFER] == 0) {
            throw new Refusal("no bonus game waits for a pick");
        }
        float[] at = SlotsRenderer.nativeBonusPickCentre(k);
        if (at == null) {
            throw new Refusal("the bonus game offers " + bonus[SlotsRenderer.BONUS_ON_OFFER] + " objects, not " + k);
        }
        Player.tap(at);
        player.settle();
        long[] after = SlotsRenderer.nativeBonus();
        long gained = after[SlotsRenderer.BONUS_POINTS] - bonus[SlotsRenderer.BONUS_POINTS];
        transcript.print("bonus: pick " + k + (after[SlotsRenderer.BONUS_LAST_WON] != 0 ? ": won " + gained : ": lost")
                + ", points " + after[SlotsRenderer.BONUS_POINTS]);
    }

    void showBonus() throws Refusal {
        player.waitUntilIdle();
        long[] bonus = SlotsRenderer.nativeBonus();
        transcript.print(bonus == null ? "bonus: none" : bonusLine(bonus));
    }

    /**
     * Each bonus game that waits for picks, one after the other: the first object still open each time until
     * its result window shows, then its points and credit, and the windows that follow answered.
     */
    void playBonus() throws Refusal {
        long[] bonus = SlotsRenderer.nativeBonus();
        while (bonus != null && bonus[SlotsRenderer.BONUS_ON_OFFER] > 0) {
            transcript.print(bonusLine(bonus));
            do {
                pickOnOffer(1);
                bonus = SlotsRenderer.nativeBonus();
            } while (bonus[SlotsRenderer.BONUS_ON_OFFER] > 0);
            printCredit(bonus);
            player.answerWindows();
            bonus = SlotsRenderer.nativeBonus();
        }
    }

    /** A bonus game that played by itself while its windows were answered: its turns, points and credit. */
    void reportBonusThatPlayedItself() {
        long[] bonus = SlotsRenderer.nativeBonus();
        if (bonus == null || bonus[SlotsRenderer.BONUS_PLAYS_ITSELF] == 0) {
            return;
        }
        transcript.print(String.format(Locale.ROOT, "bonus: machine %d played by itself: %d turns",
                bonus[SlotsRenderer.BONUS_MACHINE], bonus[SlotsRenderer.BONUS_TURNS]));
        printCredit(bonus);
    }

    private void printCredit(long[] bonus) {
        long points = bonus[SlotsRenderer.BONUS_POINTS];
        long bet = SlotsRenderer.nativePlayerTotals()[SlotsRenderer.TOTAL_BET];
        transcript.print(String.format(Locale.ROOT, "bonus: machine %d: %d points, credit %d x %d = %d",
                bonus[SlotsRenderer.BONUS_MACHINE], points, points, bet, points * bet));
    }

    static String bonusLine(long[] bonus) {
        if (bonus[SlotsRenderer.BONUS_PLAYS_ITSELF] != 0) {
            return String.format(Locale.ROOT, "bonus: machine %d, plays by itself, turn %d, tries left %d, points %d",
                    bonus[SlotsRenderer.BONUS_MACHINE], bonus[SlotsRenderer.BONUS_TURNS],
                    bonus[SlotsRenderer.BONUS_TRIES_LEFT], bonus[SlotsRenderer.BONUS_POINTS]);
        }
        return String.format(Locale.ROOT, "bonus: machine %d, stage %d%s, picks left %d, points %d",
                bonus[SlotsRenderer.BONUS_MACHINE], bonus[SlotsRenderer.BONUS_STAGE],
                bonus[SlotsRenderer.BONUS_SUPER] != 0 ? " (super game)" : "", bonus[SlotsRenderer.BONUS_PICKS_LEFT],
                bonus[SlotsRenderer.BONUS_POINTS]);
    }
}

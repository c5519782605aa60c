package qelvarin.slots.brastovime;

import java.util.List;

/**
 * A verb of the player lines: its name, the words it takes as its usage writes them, the screen it is played
 * on, what it does, and how it reads its words into the step that plays it. A verb cannot be made without that
 * reading, so every verb that parses also plays.
 */
record Verb(String name, String arguments, Screen screen, String help, Reading reading) {
    /** What a line does, played once the line's turn has come. */
    @FunctionalInterface
    interface Step {
        void play(Player player) throws Player.Refusal;
    }

    /** Reads the words after the verb into its step. */
    @FunctionalInterface
    interface Reading {
        /** @throws IllegalArgumentException saying what is wrong with the words */
        Step read(List<String> words);
    }

    /** "NAME ARGUMENTS", as a script writes the verb. */
    String usage() {
        return arguments.isEmpty() ? name : name + " " + arguments;
    }
}

package qelvarin.slots.brastovime;

import java.util.List;

/**
 * One line of a script that plays the game the way a player does, with its number in the script, its text
 * and the step that plays it. The verbs it may start with are those of {@link Verbs}:
 *
 * <pre>
 * open 1            spin            spins 20        hold            maxbet          lobby
 * bet +   bet -     lines +         lines -         wait 2.5        tap 3/12/1      dump
 * balance           ok              close           window          hurry 0.3
 * collect           wheel gold      shop            buy 36000       vip
 * double            double 2        card 3          take
 * grid 1,2,3,4,5 66,1,66,2,66 7,7,7,7,7
 * </pre>
 */
record PlayerLine(int number, String text, Verb.Step step) {
    /** @throws IllegalArgumentException saying what is wrong with the line */
    static PlayerLine parse(int number, String text) {
        List<String> words = List.of(text.strip().split("\\s+"));
        return new PlayerLine(number, String.join(" ", words), Verbs.step(words));
    }
}

VAR player_name = ""
VAR chart = 0
VAR letters = 0
VAR mended = 0

-> pier

=== pier ===
CMD PlayMusic tide
CMD FadeToBG Harbour_pier
CMD Breadcrumb 1
Narrator: The order in your satchel is two lines long. At midnight, the Gull Rock light is to be put out for good.
Idris: You'll be the inspector. I could tell by the shoes. #hidden_name
Idris: Idris. I run the ferry. I'll take you over, but I won't pretend to like it.
Narrator: He holds out a hand to help you aboard.
* [ID ll_ask Why does one old lamp matter?]
    CMD Stat Heart Idris
    Idris: Every night at nine it blinks twice, and I ring my bell. Seven years now. It's only good manners. #fe_happy
* [ID ll_chart Study the new chart.]
    ~ chart = 1
    CMD Stat Star Insight
    Narrator: According to the Ministry's chart of 1924, the channel is deep and perfectly safe.
    Idris: Whoever drew that has never met the [b]Widow's Teeth[/b]. #fe_angry
- CMD PanToBG Harbour_light
Narrator: The little ferry [i]Marigold[/i] noses out into the dusk. Ahead, a long golden arm sweeps the sea.
Idris: Her name is Mara. Be kind about it. And tell her...
Idris: Tell her there's fog coming. I have one more crossing tonight.
-> lamp_room

=== lamp_room ===
CMD FadeToBG Lamp_room
CMD Breadcrumb 2
Narrator: At the top of 112 steps, a lens as tall as a door turns without a sound.
Mara: You've come to switch off my life's work. Would you like tea first? #fe_happy
Mara: Three generations, and not one ship lost. They say that proves nobody needs us.
Narrator: Beside the logbook lies a bundle of envelopes. They all bear the same name, and none has a stamp.
* [PRICE_TIER 1 ID ll_letters Ask about the letters.]
    ~ letters = 1
    Mara: One for every winter. I can't post them. He carries the post.
    Mara: Two blinks isn't in any signal book, you know. My grandmother made it up. It means [color=%e0a030]come home to me[/color]. #fe_happy
    CMD Stat Heart Mara
    CMD Achievement Relationship mara
* [ID ll_tea Drink your tea.]
    Narrator: It is strong enough to tar a boat. Mara slides the envelopes under the logbook.
- Narrator: The hours pass, and the fog climbs the windows. At midnight, Mara closes the valve herself.
CMD FadeToBG Black_center
Narrator: You had not known that the dark could be so large.
Narrator: Then, far out and much too far to the left, a [b]bell[/b] begins to ring.
Mara: That's Idris. He's late, and he's heading straight for the rocks! #fe_angry
CMD TimerStart 10 1
Mara: The gear has jammed. I can't do this alone! #fe_angry
* [ID ll_burn Light the wick with the order.]
    CMD Stat Star Courage
    Narrator: The Ministry uses excellent paper. It catches at once, while Mara kicks the gear free.
* [ID ll_push Turn the lens by hand.]
    ~ mended = 1
    CMD Stat Star Courage
    Narrator: Mara strikes a match. You set your shoulder against two tons of glass, and slowly it begins to move.
- CMD FadeToBG Harbour_light
Narrator: [size=40]Light![/size] It cuts through the fog and finds the ferry one length from the rocks.
Narrator: She turns. She hangs on the wave for a whole heartbeat. Then she slides into calm water.
-> landing

=== landing ===
CMD PanToBG Harbour_pier
CMD Breadcrumb 3
Mara: You stubborn, reckless man! You knew the light would be out! #fe_angry
Idris: The doctor was needed on the island. And I didn't want you to be alone in the dark afterwards.
{letters:
    Narrator: You mention that there seems to be some undelivered post. Mara turns scarlet, and takes seven envelopes from her coat.
    Idris: I knew what two blinks meant. What did you think the bell was saying? #fe_happy
- else:
    Narrator: Mara opens her mouth to shout again, and takes his hand instead. You become very interested in the sea.
}
CMD FeedbackImportantChoice This decides the fate of the light.
Mara: Well, Inspector? What will your report say?
* [ID ll_truth The truth, every word.]
    {chart:
        Narrator: You enclose the chart, with the rocks drawn in red. The order is withdrawn within a week.
    - else:
        Narrator: It takes eleven pages and costs you a promotion. But in spring, the order is withdrawn.
    }
* [ID ll_fib That the light was put out.]
    CMD Stat Evil Cunning
    Narrator: It was, for six minutes. Nobody at the Ministry ever thinks to ask for how long.
- {mended:
    Mara: You have a keeper's shoulders. Come back whenever you tire of desks. #fe_happy
- else:
    Mara: That was the best use of paperwork I ever saw. Come back for tea. #fe_happy
}
CMD PanToBG Harbour_light
Narrator: The next evening at nine, you look back from the train. The light blinks twice, and across the water a bell replies.
Narrator: [b]The end[/b]
-> END

INCLUDE ../../variables.ink

-> library

=== library ===
CMD PlayMusic nocturne
CMD FadeToBG Library
CMD Breadcrumb 1
Narrator: The night of the full moon comes in clear and cold. So does a letter from the bank.
Narrator: [i]Unless the sum owed is paid by noon tomorrow, Starfall House will be sold for its stone.[/i]
Player: "The house is yours until the full moon." She might have been more specific. #fe_angry
Narrator: You study yourself in the dark window. Three days ago that face belonged to someone with a quiet life.
// A reader who jumped straight to this chapter has not chosen a face yet.
{phenotype == "":
    ~ phenotype = "h1"
}
CMD ForceWearPhenotype {phenotype}
Wren: Sit. Nobody ever saved an ancestral home with wisteria in her hair.
Narrator: She picks out the petals one by one, humming, the way she did when you were both ten.
Wren: There. And if we're going to lose the place, let's be well dressed for it. #fe_happy
CMD OpenClosetAllAvailable
Narrator: The doorbell rings. By the time you reach the stairs, two voices are already being polite at each other.
Elias: He says he's here to help. #fe_angry
Cassian: {honest_with_cassian:I was trusted last night. It was a novel sensation, and I have come for more.|I was robbed last night, with great style. I should like to see how it ends.} #fe_happy
Player: Then you can both carry something. Upstairs.
-> observatory

=== observatory ===
CMD FadeToBG Observatory
CMD Breadcrumb 2
Narrator: The Hollow Star drops into its cradle with a click you feel in your teeth.
Elias: {trusted_elias:You stood up for me when you had no reason to. You should be the one to do it.|It's your house. And your fingerprints, if it explodes.}
Narrator: Three dials gleam beneath the orrery. What was it the chart said?
- (dials)
CMD StartChooseItem Which dial will you turn?
+ [ID ch3_sun sun_dial]
    Narrator: The brass sun spins, chimes twice and dispenses a peppermint.
    Wren: Not the answer, but I respect it. #fe_happy
    -> dials
+ [ID ch3_moon moon_dial]
    {dials == 1:
        CMD Feedback You remembered Odile's riddle.
        CMD RandomReward ch3_first_try Keys 1
    }
+ [ID ch3_comet comet_dial]
    Narrator: A small comet shoots across the room and removes a button from Cassian's coat.
    Cassian: She always did say I was overdressed.
    -> dials
- Narrator: The dome groans round. Moonlight falls through the heart of the Star, and all the planets begin to dance.
CMD PlayMusic waltz
Narrator: Light scatters across the walls in a thousand specks. They drift, gather, and become violet handwriting.
Narrator: [i]Dearest {player_name}. If you can read this, you have needed a clockmaker, a bookseller and a Thorne.[/i]
Narrator: [i]Good. They are the three loneliest people I know, and you were the fourth.[/i]
Wren: I am not lonely. I have a very full relationship with fiction. #fe_angry
Narrator: [i]I have gone south to meet an eclipse. I am eighty-one, and it will not come round again.[/i]
{wren_secret:
    Player: The smoked glasses! Wren, you practically told me. #fe_happy
    Wren: I told the [i]lake[/i]. #fe_happy
- else:
    Player: She's alive. She's alive, and I am going to strangle her. #fe_happy
}
Narrator: [i]As for the bank, the Star would pay it twice over. Or you may think of something better. I never could.[/i]
Narrator: The words fade. The planets go on turning, and down by the lake, windows are opening one by one.
Elias: They can see it from the town. They're coming out into the street. #fe_happy
Cassian: I know a museum that would buy the Star tonight. You would keep the house, but this would never turn again.
Wren: Or we open the doors and sell nine hundred shares in the sky. By noon. It's completely mad.
CMD FeedbackImportantChoice This decides the fate of Starfall House.
Narrator: All three of them are looking at you.
* [ID ch3_open Open the house to the town.]
    ~ house = "shared"
    CMD Stat Star Courage
    Player: She kept this to herself for fifty years, and look how lonely it made her. Wren, ring every bell you can find. #fe_happy
* [ID ch3_sell Sell the Star and keep the house.]
    ~ house = "kept"
    CMD Stat Evil Cunning
    Player: She needs a home to come back to. Call your museum, Cassian, and make them weep at the price.
    Elias: I've measured every facet. Give me a winter, and I'll grind you another. #fe_happy
- -> lake

=== lake ===
CMD FadeToBG Lake_town
CMD Breadcrumb 3
{house == "shared":
    Narrator: They come in nightgowns and rowing boats, with savings in socks and jam jars. The baker buys Saturn.
    Narrator: Long before dawn, the constable counts the last coin, and has to borrow a handkerchief.
- else:
    Narrator: The museum surrenders at two in the morning. You let the Star shine until then, for everyone on the shore.
    Narrator: Moonvale watches in its nightgowns, and for once nobody has anything to add.
}
CMD PanToBG Lake_manor
Narrator: Starfall House is safe. It looks, you think, rather smug.
CMD PlayMusic nocturne
Narrator: There is an hour of moonlight left. With whom will you spend it?
* [ID ch3_elias Elias]
    -> elias
* [ID ch3_cassian Cassian]
    -> cassian
* [ID ch3_wren Wren]
    -> wren

=== elias ===
~ sweetheart = "Elias"
CMD FadeToBG Observatory
Elias: I suppose you won't need anyone to come and wind the clocks now.
Player: I'm hopeless with clocks. It will have to be every night. #fe_happy
{stargazed or trusted_elias:
    Elias: I should confess that I've been setting them slow. It gave me longer. #fe_happy
    Narrator: You kiss him under the brass planets. Downstairs, twelve clocks strike twelve different hours.
- else:
    Elias: Then we might begin again. Hello. I'm Elias, and I am not a burglar. #fe_happy
    Narrator: You shake his hand, and neither of you is in any hurry to have it back.
}
CMD Stat Heart Elias
CMD Achievement Relationship elias
-> epilogue

=== cassian ===
~ sweetheart = "Cassian"
CMD FadeToBG Garden
Cassian: I have failed to buy a house, and lost a jewel. I can't remember a better week. #fe_happy
{danced or honest_with_cassian:
    Player: You could try asking for something that isn't for sale. #fe_happy
    Narrator: For once he has no clever answer. He asks very quietly, and you say yes.
- else:
    Player: You still owe me a waltz. And I owe you a gate. #fe_happy
    Narrator: There is no music, so he hums. He is dreadful at it, and you like him better than ever.
}
CMD Stat Heart Cassian
CMD Achievement Relationship cassian
-> epilogue

=== wren ===
~ sweetheart = "Wren"
CMD FadeToBG Lake_town
Wren: Eleven years I kept a shelf of books I thought you'd like. It's a wall now.
Player: Then I had better stay until I've read them all. #fe_happy
Wren: I order new ones every Tuesday. #fe_happy
Narrator: She leans her head on your shoulder, and the borrowed boat drifts wherever it likes.
CMD Stat Heart Wren
CMD Achievement Relationship wren
-> epilogue

=== epilogue ===
CMD FadeToBG Black_center
Narrator: Three weeks later.
CMD FadeToBG Library
CMD Breadcrumb 4
Narrator: Elias has mended everything in the house, some of it twice. Today he brings a little brass star, and a parcel from the south.
CMD ShowCard clockmaker
Narrator: Inside is a notebook, tied shut with violet ribbon.
* [PRICE_TIER 299 ID ch3_diary Read Odile's secret diary.]
    Narrator: [i]June, sixty years ago. A. Thorne has ground me a lens shaped like a star. It is useless. I have never loved anything more.[/i]
    Narrator: [i]September. Her family is sending her south. She says the hollow is for whatever we could not say.[/i]
    Player: Aurelia Thorne. Cassian's great-aunt. That's who the orrery was built for.
    Narrator: [i]Last Tuesday. She was on the platform, with white hair and the same impossible hat. We quite forgot to look at the sky.[/i]
    Player: Oh, Odile. It was never about the eclipse. #fe_happy
    CMD Stat Heart Odile
* [ID ch3_shelve Keep it safe until she is home.]
    Narrator: You put it on the highest shelf. Some stories ought to be told by the fire, by the person who lived them.
- Narrator: A postcard flutters out of the wrapping.
Narrator: [i]The eclipse is late. Eclipses are [b]never[/b] late. Come at once, and bring {sweetheart}.[/i]
Player: Well. At least this time I know where the suitcase is. #fe_happy
CMD FadeToBG Black_center
Narrator: [b]The end of Book One[/b]
-> END

INCLUDE ../../variables.ink

-> station

=== station ===
CMD PlayMusic nocturne
CMD FadeToBG Station
Narrator: The last train to Moonvale sighs to a stop. In the dark of the carriage window, you catch your own reflection.
CMD OpenFaceCloset
Narrator: The letter in your pocket has gone soft from rereading. On the envelope, in violet ink, stands your name.
CMD EnterName player_name What is your name?
CMD Breadcrumb 1
Narrator: [i]Dearest {player_name}. By the time you read this, I shall have vanished. Do not be dull about it.[/i]
Narrator: [i]The house is yours until the full moon. Wind the stars for me. Your loving great-aunt, Odile.[/i]
Player: Eleven years without a word, and she leaves me a chore.
Wren: {player_name}! Over here! Mind the puddle, it's older than both of us! #fe_happy
Player: Wren? You waited up for me? #fe_happy
Wren: I run a bookshop in a town of nine hundred souls. You are the first plot twist since Easter. #fe_happy
Wren: Now hold still. That train has done something criminal to your hair.
CMD OpenHairCloset arrival waves
Wren: {haircut == "waves" or haircut == "bob":There. Just as I remember you.|Oh, that is [i]unfair[/i]. The whole town will be staring.} #fe_happy
Narrator: A man steps out of the steam. His coat is the colour of midnight, and he has clearly been waiting too.
Cassian: You have her way of frowning at things. You must be the heiress. #hidden_name
Player: And you must be in my way.
Cassian: Cassian Thorne. I should like to buy Starfall House, with every last cog in it. Name a sum. #fe_happy
Player: I haven't even put down my suitcase...
* [ID ch1_refuse It is not for sale.]
    ~ defied_cassian = 1
    CMD Stat Star Courage
    Player: My aunt is missing, Mr Thorne, not dead. Her house is not for sale. #fe_angry
    Cassian: Good. I should have been so disappointed if it were easy. #fe_happy
* [ID ch1_bargain What is it worth to you?]
    CMD Stat Evil Cunning
    Player: People who say "name a sum" usually know something I don't. What is it?
    Cassian: That some houses keep their secrets better than their roofs. Do think it over.
- Narrator: He touches two fingers to his brow and lets the mist have him.
Wren: Three days she's been gone, and he has walked past her gate on every one of them. #fe_angry
Wren: Come on. I borrowed a boat, and I'd like to return it before anyone notices.
-> lake

=== lake ===
CMD FadeToBG Lake_town
CMD Breadcrumb 2
Narrator: Moonvale slips away behind you, a heap of lit windows poured down to the water's edge.
Player: Tell me the truth. What do people think happened to her?
Wren: The baker says elopement. The constable says the lake. I say Odile never did anything by accident.
Narrator: Wren misses a stroke. She always did row badly when she was hiding something.
* [PRICE_TIER 1 ID ch1_wren_secret Drift a while and coax it out of her.]
    ~ wren_secret = 1
    Narrator: You lay your hand on the oar. The boat turns slowly in the moonlight.
    Player: Wren. You told me about the vicar's bicycle. You can tell me this. #fe_happy
    Wren: She came into the shop last week. She bought a railway timetable and a pair of [b]smoked glasses[/b].
    Wren: And she made me swear on a first edition that I'd never tell. So I am telling the lake. #fe_happy
    Player: Nobody buys a timetable to fall in a lake. She's alive. #fe_happy
    CMD Stat Heart Wren
    CMD Achievement Relationship wren
* [ID ch1_let_be Let her keep her secret.]
    Narrator: You trail your fingers in the cold water and let it go. In Moonvale, everything surfaces eventually.
- Wren: There. Look up.
CMD PanToBG Lake_manor
Narrator: [b]Starfall House[/b] stands on its hill as it always has, with one brass eye turned to the sky.
CMD ShowCard first_night
Player: It's kind of you to have lit the lamps. #fe_happy
Wren: I didn't.
Player: Ah.
Wren: I'll fetch the constable. Do [i]not[/i] go in there. {player_name}? You're going in there. #fe_angry
-> library

=== library ===
CMD FadeToBG Library
CMD Breadcrumb 3
Narrator: The library smells of beeswax and old thunder. Your hem is soaked, but a trunk waits by the door with your name on it.
CMD OpenCloset arrival ch1_travel
CMD UnlockCloset
{outfit == "ch1_velvet":
    Narrator: The green velvet fits as if it had been measured yesterday. She planned this a long time ago.
- else:
    Narrator: Warm and dry again, you feel almost equal to a burglar.
}
CMD TimerStart 10 2
Narrator: A floorboard creaks. Someone is standing right behind you!
* [ID ch1_throw Throw the atlas!]
    ~ threw_atlas = 1
    CMD Stat Star Courage
    Narrator: Four hundred pages of the southern sky meet a waistcoat with a satisfying thump.
    Elias: [size=40]Ow![/size] That is a first edition! #hidden_name #fe_angry
* [ID ch1_freeze Hold perfectly still.]
    Narrator: You hold your breath. So does he. Somewhere, a clock counts out the embarrassment.
    Elias: If you're a ghost, I should warn you that I don't believe in you. #hidden_name
- Player: Who are you, and what are you doing in my aunt's house? #fe_angry
Elias: Elias Marsh. I mend clocks. I've wound hers every night for six years, and I didn't know how to stop.
Elias: You're {player_name}. She said you would come on the late train, and that you'd be cross. #fe_happy
Elias: She also said to give you this.
CMD ShowItem brass_key
Narrator: The key is warm from his pocket. It fits the little door behind the ladder, the one you were never allowed to open.
-> observatory

=== observatory ===
CMD FadeToBG Observatory
CMD Breadcrumb 4
Narrator: Ninety steps up, the dome stands open. Beneath it hangs a whole heaven made of brass.
Player: The orrery. I used to think I had dreamed it. #fe_happy
Elias: She built it around that jewel in the middle. The [color=%e0a030]Hollow Star[/color]. Wind it, and the planets dance.
Narrator: You turn the key. The gears shiver, take one step, and stop.
Elias: That's been happening since she left. I've had it apart twice.
Narrator: You lean closer and scratch the Star with a fingernail. A curl of gold paint comes away.
Player: Elias, this is plaster.
Elias: No. No, it can't be. Only two people have ever been up here, and one of them is... me. #fe_angry
CMD FeedbackImportantChoice Elias will remember this.
Narrator: Far below, the constable is knocking at the door.
* [ID ch1_trust I believe you.]
    ~ trusted_elias = 1
    Player: A thief wouldn't come back every night to wind the clocks. I'll tell them I invited you.
    Elias: Thank you. I'm not sure I would have believed me. #fe_happy
    CMD Stat Heart Elias
    CMD Achievement Relationship elias
* [ID ch1_doubt Turn out your pockets.]
    Player: I've known you for ten minutes. Pockets, please. #fe_angry
    Narrator: Two screwdrivers, a watch spring and half a biscuit. He doesn't look at you as he puts them back.
    CMD Feedback Elias is hurt, but he understands.
- Narrator: By the time Wren has walked the constable back to his boat, the moon has climbed into the open dome.
Elias: I ought to go. Unless you'd like to see what she saw from here.
* [PRICE_TIER 2 ID ch1_stargaze Stay and watch the stars with him.]
    ~ stargazed = 1
    Narrator: He swings the telescope round and guides your hand to the wheel. His fingers smell of clock oil and oranges.
    Player: It has rings. It really has rings! #fe_happy
    Elias: I've shown that to a dozen people. You're the first I've wanted to watch instead. #fe_happy
    Narrator: Neither of you mentions the time, which for a clockmaker is quite a declaration.
    CMD Stat Heart Elias
* [ID ch1_goodnight Say goodnight.]
    Player: Another night. I've had all the wonders I can carry.
    Elias: They'll keep. It's the best thing about stars. #fe_happy
- Narrator: Alone at last, you lift the false Star from its cradle. Something rattles inside.
Narrator: It is a calling card, edged in silver. [i]Thorne Hall. A masquerade. Tomorrow at nine.[/i]
Player: Well, Mr Thorne. It seems I shall be thinking it over after all. #fe_angry
-> END

INCLUDE ../../variables.ink

-> library

=== library ===
CMD PlayMusic nocturne
CMD FadeToBG Library
CMD Breadcrumb 1
Narrator: By the following dusk you have searched forty shelves, and found eleven teacups and no aunt.
Wren: I bring buns, gossip and a plan. The plan is mostly buns. #fe_happy
{trusted_elias:
    Elias: And I've brought the plaster Star back. It was cast from the real one, by someone with all the time in the world.
- else:
    Elias: I came to wind the clocks. You may count the spoons afterwards. #fe_angry
    Player: I deserved that. Stay, please. I need someone who knows how she thought.
}
Player: She'd have left a clue. She couldn't leave a shopping list without putting it in code.
Narrator: Where would Odile hide something meant only for you?
* [ID ch2_atlas In the star atlas.]
    Narrator: {threw_atlas:The spine has split where it met Elias.|The spine is thicker than it ought to be.} A folded sheet slides out.
* [ID ch2_fairy_tales In your old fairy tales.]
    CMD RandomReward ch2_bookmark Diamonds 5
    Narrator: Your bookmark is where you left it at twelve. With it lie five small diamonds and a folded sheet.
- CMD ShowItem star_chart
Player: "What the [b]moon[/b] opens, the Star will tell." And she has circled the middle of the sky.
Elias: There are three dials under the orrery. But without the real Star they turn nothing.
Wren: Then we go to the masquerade and steal it back. Oh, I've waited my whole life to say that. #fe_happy
Wren: Luckily, your aunt never threw away a dress.
CMD OpenCloset masquerade ch2_starlight ball_gown
{ball_gown == "ch2_starlight":
    Narrator: The skirt settles around you like nightfall. Elias drops a screwdriver.
    Elias: That's... the constellations are very accurate. #fe_happy
    CMD Stat Heart Elias
- else:
    Wren: Perfect. Nobody ever suspects a woman who looks that nice. #fe_happy
}
CMD OpenHairCloset masquerade updo
CMD LockCloset
Elias: I'll stay with the orrery. Take this. It's a telephone, more or less. I made it out of a music box.
Wren: It makes everyone sound like a polite kettle.
-> ballroom

=== ballroom ===
CMD PlayMusic waltz
CMD FadeToBG Ballroom_doors
CMD Breadcrumb 2
~ own_haircut = haircut
Narrator: Thorne Hall is ablaze. A hundred masks turn beneath the chandeliers, and every one of them is watching the door.
Wren: I'll investigate the cake table. Thoroughly. You find our host.
CMD PanToBG Ballroom_floor
Narrator: He is easy to find. He is the only person in the room without a mask.
Cassian: {defied_cassian:The lady who is not for sale.|The lady who asks what things are worth.} I hoped you would find my card. #fe_happy
Player: You left it inside a forgery. #fe_angry
Cassian: Did I? How unlike me. I usually use the post.
Narrator: He is smiling, but for an instant he looked honestly surprised.
Cassian: They're playing the only waltz I can bear. Will you interrogate me in three-four time?
* [PRICE_TIER 3 ID ch2_waltz Take his hand.]
    ~ danced = 1
    Narrator: He dances as he talks, half a step ahead. Then you take the lead, and he laughs out loud.
    Cassian: I was a lonely, horrible child. Your aunt let me polish her lenses and never once asked me to be pleasant.
    Player: Then why try to buy her house?
    Cassian: Because the bank takes it at the full moon. I would rather you hated me than watched it pulled down.
    Narrator: The music has stopped. It takes you both some time to notice.
    CMD Stat Heart Cassian
    CMD Achievement Relationship cassian
* [ID ch2_decline I came to look, not to dance.]
    Cassian: Then look at anything you like. Except the garden pavilion, which is locked and very dull.
    CMD Stat Evil Cunning
- CMD ShowCard masquerade
Narrator: As he turns to his guests, your purse begins to play a small, tinny tune.
CMD AudioCall Bundle elias_call CharacterName Elias PriceTier 1
Wren: {player_name}! The footmen say nobody may go near the pavilion. So naturally I've stolen you a disguise. #fe_happy
Player: A cloak, a mask... and is this a wig?
Wren: You'll look like the last thing a duke ever sees. Go! #fe_happy
CMD ForceWearOutfit ch2_cloak
CMD ForceWearHaircut bob
-> garden

=== garden ===
CMD PlayMusic nocturne
CMD FadeToBG Garden
CMD Breadcrumb 3
Narrator: Outside, the air is heavy with wisteria. Fireflies drift across the path like sparks from a slow fire.
Player: I could get used to being mysterious. #fe_happy
CMD TimerStart 8 1
Narrator: Gravel crunches. A footman is coming round the hedge with a lantern!
* [ID ch2_hide Dive into the roses.]
    Narrator: He passes a yard away. You emerge with your secret intact and your dignity full of thorns.
* [ID ch2_bluff Sweep past like a countess.]
    CMD Stat Evil Cunning
    Player: You there! The ice swan is on fire. Run! #fe_angry
    Narrator: He is halfway to the house before he begins to wonder.
* [ID ch2_signal Whistle for Wren.]
    CMD Stat Heart Wren
    Narrator: From the terrace comes the unmistakable sound of a bookseller fainting into a trifle. The footman runs.
- Narrator: The pavilion is not locked at all. On the table lies a velvet case, and light is leaking from its seams.
CMD ShowItem hollow_star
Player: There you are. #fe_happy
Cassian: It is lovelier by moonlight. She always said so.
Narrator: He is leaning against a pillar, and he has brought two glasses.
CMD FeedbackImportantChoice This decides whether Cassian confides in you.
Cassian: Well, stranger? Whom shall I tell the constable I found?
* [ID ch2_unmask Take off the mask.]
    ~ honest_with_cassian = 1
    CMD ForceWearFormerOutfit
    CMD ForceWearHaircut {own_haircut}
    Player: Someone who wants her aunt back, and doesn't know whom to trust.
    Cassian: Then that makes two of us. She brought it here herself, on the night she left.
    Cassian: "Give it to nobody," she said, "but do let it be stolen by the right person." #fe_happy
    CMD Stat Heart Cassian
* [ID ch2_run Snatch the Star and run.]
    CMD Stat Star Courage
    Narrator: You are over the rail before he has put down the glasses. Oddly, nobody gives chase.
    Cassian: The gate on the [i]left[/i], {player_name}! The other one is a pond! #fe_happy
    CMD ForceWearFormerOutfit
    CMD ForceWearHaircut {own_haircut}
- CMD UnlockCloset
Narrator: Wren is waiting under the wisteria with her shoes in one hand.
Wren: You've got it! We're criminals! I have never been so happy! #fe_happy
CMD ShowCard wisteria
Player: He {honest_with_cassian:gave it up|let me go} so easily. And he never wrote that card, Wren. I think we've all been invited.
Wren: Invited to what?
Narrator: You hold the Star up to the moon. Deep inside it, something no bigger than a seed begins to tick.
-> END

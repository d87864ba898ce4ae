// Played on the stage of the first book's first chapter. A test sets `scene` to one of the knots.
LIST clues = letter, key
VAR scene = -> counting
VAR player_name = "Anna"
VAR rival_name = ""
VAR trust = 0
VAR outfit = ""
VAR gown = "none"
VAR isPremiumOutfitOn = 0
-> scene

=== commands_before_choices
CMD Dance
Stranger: Nobody knows me.
Wren: One.
Wren: Two.
CMD Breadcrumb 1
* [ID first First]
- CMD FadeToBG Station
* [ID second Second]
- Wren: Three.
Wren: Four.
-> END

=== prices
Wren: Well?
+ [PRICE_TIER 3 ID kiss Kiss]
+ [PRICE_TIER 299 ID elope Elope]
+ [ID wait Wait]
- Wren: Again.
-> prices

=== free_price
Wren: Well?
+ [PRICE_TIER 0 ID maybe Maybe]
+ [ID wait Wait]
- Wren: Again.
-> free_price

=== broken_script
Wren: Fine so far.
Wren: {1 / trust}
-> END

=== broken_price
Wren: Fine so far.
* [PRICE_TIER three ID kiss Kiss] -> END

=== counting
CMD PlayMusic nocturne
Wren: Start.
* [ID go Go]
- ~ trust++
~ clues += key
Wren: Trust {trust}, {clues}, {clues ? key}.
CMD TimerStart 5 2
Wren: Think.
Wren: Now!
* [ID stay Stay]
* [ID run Run] Wren: Ran.
- -> END

=== names
CMD EnterName player_name What is your name?
Player: I am {player_name}.
CMD EnterName rival_name And your rival's?
Wren: Beware of {rival_name}.
Wren: Still {rival_name}.
-> END

=== things
CMD ShowItem Brass_Key
CMD StartChooseItem Which one?
+ [ID left BRASS_KEY]
+ [ID right Brass_Key]
- CMD RandomReward gift Diamonds 5
Wren: Lucky.
-> things

=== dressing
CMD ForceWearPhenotype h1
CMD OpenCloset arrival ch1_velvet gown
Wren: {outfit}, {gown}, {isPremiumOutfitOn}.
Wren: Next.
-> dressing

=== forced_changes
CMD ForceWearPhenotype h1
CMD OpenCloset nowhere ch1_knit
CMD OpenHairCloset nowhere bob
CMD ForceWearOutfit ch1_knit
CMD ForceWearOutfit ch1_velvet
CMD ForceWearFormerOutfit
CMD LockCloset
Wren: {outfit}.
CMD UnlockCloset
Wren: Open.
Wren: Next.
-> END

=== disguise
CMD ForceWearPhenotype h1
Wren: Ready?
* [ID ready Ready]
- CMD ForceWearOutfit ch1_knit
Wren: Hide.
Wren: Hidden.
CMD ForceWearFormerOutfit
Wren: {outfit}.
-> END

=== calling
CMD PlayMusic nocturne
Wren: Listen.
CMD AudioCall Bundle hello CharacterName Wren PriceTier 1
Wren: Over.
-> calling

=== card
Wren: Look at this.
CMD ShowCard first_night
Wren: Kept it.
-> END

// Every chapter includes this file, so the game carries these values from one chapter to the next.

// Kept up to date by the game.
VAR player_name = "Nora"
VAR phenotype = "h1"
VAR haircut = "waves"
VAR outfit = "ch1_travel"
VAR somePreviousOutfit = ""

// What the player did. These are set, never counted up: a resumed chapter may run a line again.
VAR defied_cassian = 0
VAR wren_secret = 0
VAR threw_atlas = 0
VAR trusted_elias = 0
VAR stargazed = 0
VAR ball_gown = ""
VAR own_haircut = "waves"
VAR danced = 0
VAR honest_with_cassian = 0
VAR house = ""
VAR sweetheart = ""

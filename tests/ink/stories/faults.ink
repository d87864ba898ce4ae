// The test sets `fault` to one of the knots below.
VAR fault = -> divides
VAR zero = 0
VAR text = "ab"
Before.
-> fault

=== divides
{1 / zero}
-> END
=== remainder
{0.5 % zero}
-> END
=== spins
~ zero++
-> spins
=== glues
x<>
-> glues
=== blanks
{" "}
-> blanks
=== doubles
~ text = text + text
-> doubles
=== offers
<- offer
-> offers
=== offer
+ [Again] -> END
=== recurses
{recurse()}
-> END
=== threads
<- threads
-> DONE
=== mixes
{text - 1}
-> END
=== strays
~ fault = zero
-> fault

=== function recurse
~ return recurse()

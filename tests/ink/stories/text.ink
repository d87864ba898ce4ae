// White space, glue, tags and what functions print.
VAR mood = "calm"
# chapter one
The   harbour		was quiet. # fe_{mood} # hidden_name
We hurried <>
{true:
    home
}
<> to the house.
"{greet("Mara")}," he said{nothing()}.
~ twoLines()
~ temp label = "{greet("Tom")} and {1 + 1}"
[{label}]
{false: never}
Zoé \# said "oui" \\ twice.
A line glued <> # early
-> next

= next
to another knot. # late
-> END

=== function greet(name)
Good evening, {name}

=== function nothing
~ return

=== function twoLines
First.
Second.

// Tunnels, threads, divert variables, reference parameters, recursion and EXTERNAL fallbacks.
EXTERNAL tide(hour)
VAR gold = 1
VAR onwards = -> market
-> toll(2) -> toll(3) -> onwards

=== toll(price)
~ temp purse = price
~ double(purse)
~ double(gold)
Toll {price}: purse {purse}, gold {gold}.
+ [Pay] ->->
+ [Run] ->-> market

=== market
Market, tide {tide(4)}, {factorial(5)} stalls, {onwards == -> market}.
<- stall("fish", -> leave)
<- stall("rope", -> market)
+ [Leave] -> leave

=== stall(ware, -> back)
They sell {ware}.
* [Buy {ware}] You buy {ware}.
    -> back

=== leave
Gone.
-> DONE

=== function double(ref amount)
~ add(amount, amount)

=== function add(ref amount, more)
~ amount += more

=== function factorial(n)
{n <= 1:
    ~ return 1
}
~ return n * factorial(n - 1)

=== function tide(hour)
~ return hour + 2

' A discrete-event simulation of a bank with two tellers, written as
' simulation scripts are: events (arrival, service end) are objects kept in
' a binary heap ordered by time and then by sequence number, handlers are
' chosen with Select Case on the event kind, customers wait in a queue held
' in a growing array, and arrival and service times come from a
' multiplicative congruential generator in Doubles turned into exponential
' variates with Log. Statistics are printed with FormatNumber.
Option Explicit

Class Generator
  Private x
  Public Property Let Seed(s) : x = CDbl(s) : End Property
  Public Function Unit()
    Dim t : t = x * 48271
    x = t - Int(t / 2147483647) * 2147483647
    Unit = x / 2147483647
  End Function
  ' An exponential variate with the given mean.
  Public Function Exponential(mean) : Exponential = -mean * Log(1 - Unit()) : End Function
End Class

Class SimEvent
  Public Time, Kind, Seq, Customer, Teller
End Class

Class EventHeap
  Private items(), n
  Private Sub Class_Initialize() : ReDim items(15) : n = 0 : End Sub
  Public Property Get Count() : Count = n : End Property
  Private Function Before(a, b)
    If a.Time <> b.Time Then Before = (a.Time < b.Time) Else Before = (a.Seq < b.Seq)
  End Function
  Public Sub Push(e)
    Dim i, parent, t
    If n > UBound(items) Then ReDim Preserve items(2 * n)
    Set items(n) = e : i = n : n = n + 1
    Do While i > 0
      parent = (i - 1) \ 2
      If Not Before(items(i), items(parent)) Then Exit Do
      Set t = items(i) : Set items(i) = items(parent) : Set items(parent) = t
      i = parent
    Loop
  End Sub
  Public Function Pop()
    Dim i, c, t
    Set Pop = items(0)
    n = n - 1
    Set items(0) = items(n) : Set items(n) = Nothing
    i = 0
    Do
      c = 2 * i + 1
      If c >= n Then Exit Do
      If c + 1 < n Then
        If Before(items(c + 1), items(c)) Then c = c + 1
      End If
      If Not Before(items(c), items(i)) Then Exit Do
      Set t = items(i) : Set items(i) = items(c) : Set items(c) = t
      i = c
    Loop
  End Function
End Class

Dim rng, heap, seq, clock, waiting(), wHead, wTail, busy(1), served, totalWait, maxWait, maxQueue
Dim arrivals, lastArrival, busyTime(1), trace, logCount

Sub Schedule(time, kind, customer, teller)
  Dim e : Set e = New SimEvent
  seq = seq + 1
  e.Time = time : e.Kind = kind : e.Seq = seq : e.Customer = customer : e.Teller = teller
  heap.Push e
End Sub

Sub Note(text)
  logCount = logCount + 1
  If logCount <= 8 Then trace = trace & FormatNumber(clock, 2) & " " & text & vbLf
End Sub

Sub StartService(teller, customer)
  Dim wait, service
  wait = clock - customer(1)
  totalWait = totalWait + wait
  If wait > maxWait Then maxWait = wait
  service = rng.Exponential(7)
  busy(teller) = True
  busyTime(teller) = busyTime(teller) + service
  Note "customer " & customer(0) & " to teller " & teller & " after " & FormatNumber(wait, 2)
  Schedule clock + service, "done", customer, teller
End Sub

Sub Simulate(seed, customers)
  Dim e, t, queued
  Set rng = New Generator : rng.Seed = seed
  Set heap = New EventHeap
  seq = 0 : clock = 0 : served = 0 : totalWait = 0 : maxWait = 0 : maxQueue = 0 : arrivals = 0
  busy(0) = False : busy(1) = False : busyTime(0) = 0 : busyTime(1) = 0
  ReDim waiting(3) : wHead = 0 : wTail = 0
  trace = "" : logCount = 0
  Schedule rng.Exponential(4), "arrive", Empty, -1
  Do While heap.Count > 0
    Set e = heap.Pop()
    clock = e.Time
    Select Case e.Kind
      Case "arrive"
        arrivals = arrivals + 1
        lastArrival = clock
        If arrivals < customers Then Schedule clock + rng.Exponential(4), "arrive", Empty, -1
        If Not busy(0) Then
          StartService 0, Array(arrivals, clock)
        ElseIf Not busy(1) Then
          StartService 1, Array(arrivals, clock)
        Else
          If wTail > UBound(waiting) Then ReDim Preserve waiting(2 * wTail)
          waiting(wTail) = Array(arrivals, clock) : wTail = wTail + 1
          queued = wTail - wHead
          If queued > maxQueue Then maxQueue = queued
          Note "customer " & arrivals & " waits, queue " & queued
        End If
      Case "done"
        served = served + 1
        busy(e.Teller) = False
        If wHead < wTail Then
          t = waiting(wHead) : wHead = wHead + 1
          StartService e.Teller, t
        End If
    End Select
  Loop
End Sub

Dim lines, i
Simulate 2026, 200
lines = Split(trace, vbLf)
For i = 0 To UBound(lines) - 1 : Echo lines(i) : Next
Echo "served " & served & " of " & arrivals & ", last arrival at " & FormatNumber(lastArrival, 1) & ", closed at " & FormatNumber(clock, 1)
Echo "mean wait " & FormatNumber(totalWait / served, 3) & ", longest " & FormatNumber(maxWait, 3) & ", longest queue " & maxQueue
Echo "teller use " & FormatPercent(busyTime(0) / clock, 1) & " and " & FormatPercent(busyTime(1) / clock, 1) & ", events " & seq
' expect: 0.19 customer 1 to teller 0 after 0.00
' expect: 1.48 customer 2 to teller 1 after 0.00
' expect: 3.55 customer 3 to teller 0 after 0.00
' expect: 5.04 customer 4 to teller 1 after 0.00
' expect: 6.86 customer 5 to teller 0 after 0.00
' expect: 8.62 customer 6 waits, queue 1
' expect: 10.34 customer 7 waits, queue 2
' expect: 10.72 customer 6 to teller 0 after 2.10
' expect: served 200 of 200, last arrival at 768.2, closed at 872.0
' expect: mean wait 32.874, longest 88.442, longest queue 25
' expect: teller use 88.1% and 81.4%, events 400

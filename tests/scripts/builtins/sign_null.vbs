' Sgn rejects Null (94); Abs, Int, Fix pass it on.
' include: show_try.vbi
Echo Try("Sgn(Null)") & "|" & Try("Sgn(Empty)") & "|" & Try("Sgn(-2.5)") & "|" & Try("Sgn(""x"")") & "|" & Try("Sgn(""3"")")
' expect: error 94|Integer:0|Integer:-1|error 13|Integer:1
Echo Try("Abs(Null)") & "|" & Try("Int(Null)") & "|" & Try("Fix(Null)")
' expect: Null|Null|Null

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ardenwick::TMainForm</name>
    <message>
        <source>Control Pad slider</source>
        <translation>Schieberegler des Steuerfelds</translation>
    </message>
    <message>
        <source>Run time in seconds</source>
        <translation>Laufzeit in Sekunden</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Status des Durchgangs</translation>
    </message>
    <message>
        <source>%1 graph</source>
        <extracomment>Name of a graph picture; %1 is its characteristic.</extracomment>
        <translation>Kurve %1</translation>
    </message>
    <message>
        <source>Started, recording begins in %1 s</source>
        <translation>Gestartet, Aufnahme beginnt in %1 s</translation>
    </message>
    <message>
        <source>Recording, %1 of 60 s</source>
        <translation>Aufnahme, %1 von 60 s</translation>
    </message>
    <message>
        <source>Practice; the last run&apos;s controlled characteristic: %1</source>
        <translation>Übung; geregeltes Merkmal des letzten Durchgangs: %1</translation>
    </message>
    <message>
        <source>Practice; the last run showed no controlled characteristic</source>
        <translation>Übung; der letzte Durchgang zeigte kein geregeltes Merkmal</translation>
    </message>
    <message>
        <source>%1. Position %2 (-1000 to 1000), axis orientation %3 (-1000 to 1000), shape %4 (-800 to 800); Control Pad %5 (-600 to 600).</source>
        <translation>%1. Position %2 (-1000 bis 1000), Achsneigung %3 (-1000 bis 1000), Form %4 (-800 bis 800); Steuerfeld %5 (-600 bis 600).</translation>
    </message>
    <message>
        <source>%1 graph: empty while a run records.</source>
        <translation>Kurve %1: leer, solange ein Durchgang aufgezeichnet wird.</translation>
    </message>
    <message>
        <source>%1 graph: empty until a run is recorded.</source>
        <translation>Kurve %1: leer, bis ein Durchgang aufgezeichnet ist.</translation>
    </message>
    <message>
        <source>%1 graph of the last run: the characteristic in black, its disturbance in green, the Control Pad in red. %2.</source>
        <translation>Kurve %1 des letzten Durchgangs: das Merkmal in Schwarz, seine Störgröße in Grün, das Steuerfeld in Rot. %2.</translation>
    </message>
    <message>
        <source>Analysis result: no characteristic was controlled; none is highlighted.</source>
        <translation>Analyseergebnis: Kein Merkmal wurde geregelt; keines ist hervorgehoben.</translation>
    </message>
    <message>
        <source>Analysis result: the controlled characteristic is %1, highlighted yellow (Disturbance vs Mouse %2).</source>
        <translation>Analyseergebnis: Das geregelte Merkmal ist %1, gelb hervorgehoben (Störgröße vs. Maus %2).</translation>
    </message>
    <message>
        <source>Up, Down on the Control Pad: move it %1 units; hold to keep it moving</source>
        <translation>Pfeil hoch, Pfeil runter im Steuerfeld: um %1 Einheiten bewegen; gedrückt halten für fortlaufende Bewegung</translation>
    </message>
    <message>
        <source>Page Up, Page Down on the Control Pad: move it %1 units</source>
        <translation>Bild auf, Bild ab im Steuerfeld: um %1 Einheiten bewegen</translation>
    </message>
    <message>
        <source>Home, End on the Control Pad: to its top (-600), its bottom (600)</source>
        <translation>Pos1, Ende im Steuerfeld: ganz nach oben (-600), ganz nach unten (600)</translation>
    </message>
    <message>
        <source>Start: a run begins and the focus goes to the Control Pad</source>
        <translation>Start: Ein Durchgang beginnt, und der Fokus geht auf das Steuerfeld</translation>
    </message>
    <message>
        <source>Recording</source>
        <comment>run status</comment>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Plotting</source>
        <comment>run status</comment>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>run status</comment>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Started</source>
        <comment>run status</comment>
        <translation>Gestartet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>group: correlation</comment>
        <extracomment>Name of a correlation box: its group (a characteristic), then its row&apos;s label.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>correlation and value</comment>
        <extracomment>One correlation of a graph description: its label, then its value.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Between the correlations of a graph description.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 graph of the last run: the characteristic in black, its disturbance in green, the Control Pad in red. %2. Highlighted yellow: the controlled characteristic.</source>
        <translation>Kurve %1 des letzten Durchgangs: das Merkmal in Schwarz, seine Störgröße in Grün, das Steuerfeld in Rot. %2. Gelb hervorgehoben: das geregelte Merkmal.</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>characteristic of the object</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Axis Orientation</source>
        <comment>characteristic of the object</comment>
        <translation>Achsneigung</translation>
    </message>
    <message>
        <source>Shape</source>
        <comment>characteristic of the object</comment>
        <translation>Form</translation>
    </message>
    <message>
        <source>Ardenwick Demo</source>
        <translation>Ardenwick-Demo</translation>
    </message>
    <message>
        <source>Ardenwick Demonstration</source>
        <translation>Ardenwick-Demonstration</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box of the Instructions, About and Exit buttons</comment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About. . .</source>
        <translation>Info. . .</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Graph Key</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Line Colors</source>
        <comment>heading of the graph key</comment>
        <translation>Linienfarben</translation>
    </message>
    <message>
        <source>Object Aspect</source>
        <comment>graph key: the black line</comment>
        <translation>Objektmerkmal</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <comment>graph key: the green line</comment>
        <translation>Störgröße</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <comment>graph key: the red line</comment>
        <translation>Mausposition</translation>
    </message>
    <message>
        <source>Analysis Result</source>
        <comment>heading of the graph key</comment>
        <translation>Analyseergebnis</translation>
    </message>
    <message>
        <source>Control Pad</source>
        <translation>Steuerfeld</translation>
    </message>
    <message>
        <source>Record Run</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button: begin a recorded run</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>button: stop the recorded run</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>group box of the run status</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Fit Model</source>
        <translation>Modell anpassen</translation>
    </message>
    <message>
        <source>Disturbance vs Mouse</source>
        <comment>correlation of a disturbance and the mouse</comment>
        <translation>Störgröße vs. Maus</translation>
    </message>
    <message>
        <source>Position vs Disturbance</source>
        <translation>Position vs. Störgröße</translation>
    </message>
    <message>
        <source>Position vs Mouse</source>
        <translation>Position vs. Maus</translation>
    </message>
    <message>
        <source>Orientation vs Disturbance</source>
        <translation>Neigung vs. Störgröße</translation>
    </message>
    <message>
        <source>Orientation vs Mouse</source>
        <translation>Neigung vs. Maus</translation>
    </message>
    <message>
        <source>Shape vs Disturbance</source>
        <translation>Form vs. Störgröße</translation>
    </message>
    <message>
        <source>Shape vs Mouse</source>
        <translation>Form vs. Maus</translation>
    </message>
    <message>
        <source>Object</source>
        <comment>screen-reader name of the object picture</comment>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Controlled Variable</source>
        <comment>graph key, first line</comment>
        <extracomment>Graph key, first of two lines read together: &quot;Controlled Variable highlighted yellow&quot;.</extracomment>
        <translation>Regelgröße</translation>
    </message>
    <message>
        <source>highlighted yellow</source>
        <comment>graph key, second line</comment>
        <extracomment>Graph key, second of two lines read together: &quot;Controlled Variable highlighted yellow&quot;.</extracomment>
        <translation>gelb hervorgehoben</translation>
    </message>
</context>
<context>
    <name>ardenwick::TModelingForm</name>
    <message>
        <source>Model display</source>
        <translation>Modellanzeige</translation>
    </message>
    <message>
        <source>gain %1 per second</source>
        <translation>Verstärkung %1 pro Sekunde</translation>
    </message>
    <message>
        <source>Up, Down in Gain X 10 or Reference: one step more, less</source>
        <translation>Pfeil hoch, Pfeil runter in Verstärkung X 10 oder Sollwert: einen Schritt mehr, weniger</translation>
    </message>
    <message>
        <source>Page Up, Page Down in Gain X 10 or Reference: ten steps</source>
        <translation>Bild auf, Bild ab in Verstärkung X 10 oder Sollwert: zehn Schritte</translation>
    </message>
    <message>
        <source>Arrow keys in Characteristic: another characteristic</source>
        <translation>Pfeiltasten in Merkmal: ein anderes Merkmal</translation>
    </message>
    <message>
        <source>Escape: close the window</source>
        <translation>Esc: das Fenster schließen</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>radio button: model the position</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Axis Orientation</source>
        <comment>radio button: model the axis orientation</comment>
        <translation>Achsneigung</translation>
    </message>
    <message>
        <source>Shape</source>
        <comment>radio button: model the shape</comment>
        <translation>Form</translation>
    </message>
    <message>
        <source>Model Fitting</source>
        <translation>Modellanpassung</translation>
    </message>
    <message>
        <source>Model Display</source>
        <translation>Modellanzeige</translation>
    </message>
    <message>
        <source>Actual Mouse</source>
        <comment>legend: the red line</comment>
        <translation>Tatsächliche Maus</translation>
    </message>
    <message>
        <source>Model Mouse</source>
        <comment>legend: the lime line</comment>
        <translation>Modell-Maus</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>legend: the black line, actual less model mouse</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Model Parameters</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Gain X 10</source>
        <comment>caption of the gain up-down: ten times the gain</comment>
        <translation>Verstärkung X 10</translation>
    </message>
    <message>
        <source>Reference</source>
        <comment>caption of the model&apos;s reference up-down</comment>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>RMS Error, % of Range</source>
        <translation>RMS-Fehler, % des Bereichs</translation>
    </message>
    <message>
        <source>Characteristic</source>
        <comment>group box: which characteristic to model</comment>
        <translation>Merkmal</translation>
    </message>
    <message>
        <source>Actual mouse in red, model mouse in lime, their error in black, over the run; model of no characteristic chosen, the last curve, gain %1 per second, reference %2; RMS error %3 % of range.</source>
        <translation>Tatsächliche Maus in Rot, Modell-Maus in Hellgrün, ihr Fehler in Schwarz, über den ganzen Durchgang; Modell ohne gewähltes Merkmal, die letzte Kurve, Verstärkung %1 pro Sekunde, Sollwert %2; RMS-Fehler %3 % des Bereichs.</translation>
    </message>
    <message>
        <source>Actual mouse in red, model mouse in lime, their error in black, over the run; model of the %1 disturbance, gain %2 per second, reference %3; RMS error %4 % of range.</source>
        <extracomment>%1 is the chosen characteristic, as its radio button reads.</extracomment>
        <translation>Tatsächliche Maus in Rot, Modell-Maus in Hellgrün, ihr Fehler in Schwarz, über den ganzen Durchgang; Modell der Störgröße für %1, Verstärkung %2 pro Sekunde, Sollwert %3; RMS-Fehler %4 % des Bereichs.</translation>
    </message>
</context>
<context>
    <name>dravik::TMainForm</name>
    <message>
        <source>Turn &amp;Control OFF</source>
        <translation>&amp;Regelung AUS</translation>
    </message>
    <message>
        <source>Turn &amp;Control ON</source>
        <translation>&amp;Regelung EIN</translation>
    </message>
    <message>
        <source>Turn &amp;Force OFF</source>
        <translation>&amp;Kraft AUS</translation>
    </message>
    <message>
        <source>Turn &amp;Force ON</source>
        <translation>&amp;Kraft EIN</translation>
    </message>
    <message>
        <source>Cart and pendulum with the reference line</source>
        <translation>Wagen und Pendel mit der Sollwertlinie</translation>
    </message>
    <message>
        <source>%1 steps, %2 s</source>
        <extracomment>the impulse length: a number of simulation steps and the seconds they last</extracomment>
        <translation>%1 Schritte, %2 s</translation>
    </message>
    <message>
        <source>upright</source>
        <extracomment>the pendulum&apos;s lean, in &quot;Cart at %1 m, pendulum %2, ...&quot;</extracomment>
        <translation>senkrecht</translation>
    </message>
    <message>
        <source>%1 degrees left of upright</source>
        <translation>%1 Grad links der Senkrechten</translation>
    </message>
    <message>
        <source>%1 degrees right of upright</source>
        <translation>%1 Grad rechts der Senkrechten</translation>
    </message>
    <message>
        <source>Cart at %1 m, pendulum %2, bob at %3 m; reference %4 m.</source>
        <translation>Wagen bei %1 m, Pendel %2, Pendelkörper bei %3 m; Sollwert %4 m.</translation>
    </message>
    <message>
        <source>Positions over time, drawn up to column %1 of %2: bob position reference %3 m in red, bob position %4 m in green, cart position %5 m in blue.</source>
        <translation>Positionen über der Zeit, gezeichnet bis Spalte %1 von %2: Sollposition des Pendelkörpers %3 m in Rot, Position des Pendelkörpers %4 m in Grün, Wagenposition %5 m in Blau.</translation>
    </message>
    <message>
        <source>Left, Right on the pendulum picture: move the reference line 5 cm</source>
        <translation>Pfeil links, Pfeil rechts im Pendelbild: die Sollwertlinie um 5 cm verschieben</translation>
    </message>
    <message>
        <source>Shift+Left, Shift+Right on the pendulum picture: move it 50 cm</source>
        <translation>Umschalt+Pfeil links, Umschalt+Pfeil rechts im Pendelbild: um 50 cm verschieben</translation>
    </message>
    <message>
        <source>Home on the pendulum picture: the reference line to the middle</source>
        <translation>Pos1 im Pendelbild: die Sollwertlinie in die Mitte</translation>
    </message>
    <message>
        <source>Up, Down in Impulse Length: 100 steps longer, shorter</source>
        <translation>Pfeil hoch, Pfeil runter in Impulsdauer: 100 Schritte länger, kürzer</translation>
    </message>
    <message>
        <source>Alt+C, Alt+F, Alt+I: control, steady force, impulse</source>
        <translation>Alt+R, Alt+K, Alt+I: Regelung, Dauerkraft, Impuls</translation>
    </message>
    <message>
        <source>Alt+R, Alt+X: reset, exit</source>
        <translation>Alt+Z, Alt+B: zurücksetzen, beenden</translation>
    </message>
    <message>
        <source>Dravik Demonstration</source>
        <translation>Dravik-Demonstration</translation>
    </message>
    <message>
        <source>Display Panel</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>To Change Bob Position Reference, Drag Red Reference Line Using Mouse</source>
        <translation>Zum Ändern der Sollposition des Pendelkörpers die rote Sollwertlinie mit der Maus ziehen</translation>
    </message>
    <message>
        <source>Position as a Function of Time</source>
        <extracomment>caption under the time graph of the three positions</extracomment>
        <translation>Position als Funktion der Zeit</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>group box of the About, Exit and Reset buttons</extracomment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>About ...</source>
        <extracomment>button: opens the About window</extracomment>
        <translation>Info ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>button: ends the program</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>button: the pendulum back to its start</extracomment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>group box of the control, force and impulse buttons</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Impulse Length</source>
        <extracomment>caption of the spin box: how many steps an impulse on the bob lasts</extracomment>
        <translation>Impulsdauer</translation>
    </message>
    <message>
        <source>Deliver &amp;Impulse</source>
        <translation>&amp;Impuls auslösen</translation>
    </message>
    <message>
        <source>Graph Legend</source>
        <extracomment>caption over the three coloured names of the time graph&apos;s traces</extracomment>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Bob Position Reference</source>
        <translation>Sollposition Pendelkörper</translation>
    </message>
    <message>
        <source>Bob Position</source>
        <translation>Position Pendelkörper</translation>
    </message>
    <message>
        <source>Cart Position</source>
        <translation>Wagenposition</translation>
    </message>
    <message>
        <source>Control off: nothing balances the pendulum, and the red reference line stays at %1 m.</source>
        <translation>Regelung aus: Nichts balanciert das Pendel, und die rote Sollwertlinie bleibt bei %1 m.</translation>
    </message>
    <message>
        <source>A steady push of 1 N to the right on the bob.</source>
        <translation>Eine konstante Kraft von 1 N nach rechts auf den Pendelkörper.</translation>
    </message>
    <message>
        <source>An impulse pushes the bob to the right.</source>
        <translation>Ein Impuls stößt den Pendelkörper nach rechts.</translation>
    </message>
</context>
<context>
    <name>fenwold</name>
    <message>
        <source>Decibels</source>
        <extracomment>Bode plot: title of the left scale, the amplitude ratio (red), read upwards</extracomment>
        <translation>Dezibel</translation>
    </message>
    <message>
        <source>Degrees</source>
        <extracomment>Bode plot: title of the right scale, the phase (blue), read upwards</extracomment>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radians/Second</source>
        <extracomment>Bode plot: title of the frequency axis under the plot</extracomment>
        <translation>Radiant/Sekunde</translation>
    </message>
    <message>
        <source>mass</source>
        <extracomment>word on the block in the picture of the load (short: about 8 letters fit)</extracomment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>damping</source>
        <extracomment>word beside the damper in the picture of the load (short: about 9 letters fit)</extracomment>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>word under the target pointer&apos;s arrow in the picture of the load (about 9 letters fit)</extracomment>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Proportional Load</source>
        <extracomment>title over a Bode plot: the load is a spring alone (force proportional to position)</extracomment>
        <translation>Proportionale Last</translation>
    </message>
    <message>
        <source>Single-Integral Load</source>
        <extracomment>title over a Bode plot: the load is a damper alone (position the integral of force)</extracomment>
        <translation>Einfach integrierende Last</translation>
    </message>
    <message>
        <source>Double-Integral Load</source>
        <extracomment>title over a Bode plot: the load is a mass alone (position the double integral of force)</extracomment>
        <translation>Zweifach integrierende Last</translation>
    </message>
</context>
<context>
    <name>fenwold::TMainForm</name>
    <message>
        <source>Target %1</source>
        <extracomment>what a screen reader says for the target slider; %1 is its value</extracomment>
        <translation>Sollwert %1</translation>
    </message>
    <message>
        <source>Picture of the load</source>
        <translation>Bild der Last</translation>
    </message>
    <message>
        <source>Time plot of the step response</source>
        <translation>Zeitverlauf der Sprungantwort</translation>
    </message>
    <message>
        <source>Bode plot, %1</source>
        <extracomment>screen-reader name of a Bode plot; %1 is the load&apos;s title, as above the plot</extracomment>
        <translation>Bode-Diagramm, %1</translation>
    </message>
    <message>
        <source>A mass on a spring and a damper, pushed by the controller&apos;s force. Load mass %1, spring %2, damping %3.</source>
        <translation>Eine Masse an einer Feder und einem Dämpfer, bewegt von der Kraft des Reglers. Lastmasse %1, Feder %2, Dämpfung %3.</translation>
    </message>
    <message>
        <source>Empty: no run yet.</source>
        <translation>Leer: noch kein Ablauf.</translation>
    </message>
    <message>
        <source>The target steps to %1 at %2 seconds; %3 seconds shown. Position (red) peaks at %4; at the end position %5, velocity %6, force %7.</source>
        <translation>Der Sollwert springt bei %2 Sekunden auf %1; %3 Sekunden dargestellt. Die Position (rot) erreicht höchstens %4; am Ende Position %5, Geschwindigkeit %6, Kraft %7.</translation>
    </message>
    <message>
        <source>Empty axes: not measured yet.</source>
        <translation>Leere Achsen: noch nicht gemessen.</translation>
    </message>
    <message>
        <source>at %1 radians per second, ratio %2 and phase %3 degrees</source>
        <extracomment>one marked point of a Bode plot, for a screen reader (two fill the sentence below)</extracomment>
        <translation>bei %1 Radiant pro Sekunde, Verhältnis %2 und Phase %3 Grad</translation>
    </message>
    <message>
        <source>Left, Right on a gain or load slider: one step down, up</source>
        <translation>Pfeil links, Pfeil rechts auf einem Schieberegler für Verstärkung oder Last: einen Schritt abwärts, aufwärts</translation>
    </message>
    <message>
        <source>Up, Down on Adjust Ref. Pos.: target 5 higher, lower</source>
        <translation>Pfeil hoch, Pfeil runter auf Sollpos. einstellen: Sollwert 5 höher, tiefer</translation>
    </message>
    <message>
        <source>Page Up, Page Down on Adjust Ref. Pos.: target 50 higher, lower</source>
        <translation>Bild auf, Bild ab auf Sollpos. einstellen: Sollwert 50 höher, tiefer</translation>
    </message>
    <message>
        <source>Space on Update Bode Plots: measure the three loads (the window waits)</source>
        <translation>Leertaste auf Bode aktualisieren: die drei Lasten messen (das Fenster wartet)</translation>
    </message>
    <message>
        <source>Position Gain</source>
        <extracomment>slider caption: the controller&apos;s gain on the position error</extracomment>
        <translation>Positionsverstärkung</translation>
    </message>
    <message>
        <source>Velocity Gain</source>
        <extracomment>slider caption: the controller&apos;s gain on the velocity error</extracomment>
        <translation>Geschw.-Verstärkung</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>slider caption: the load&apos;s mass</extracomment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Spring</source>
        <extracomment>slider caption: the load&apos;s spring constant</extracomment>
        <translation>Feder</translation>
    </message>
    <message>
        <source>Damping</source>
        <extracomment>slider caption: the load&apos;s damping</extracomment>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>%1 value</source>
        <extracomment>screen-reader name of a slider&apos;s value box; %1 is the slider&apos;s caption</extracomment>
        <translation>%1 (Wert)</translation>
    </message>
    <message>
        <source>Adjust Ref. Pos.</source>
        <extracomment>caption of the target slider, in two lines beside it (&quot;Ref. Pos.&quot;: reference position)</extracomment>
        <translation>Sollpos. einstellen</translation>
    </message>
    <message>
        <source>Target position value</source>
        <translation>Wert der Sollposition</translation>
    </message>
    <message>
        <source>Fenwold Demonstration</source>
        <translation>Fenwold-Demonstration</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: the program&apos;s own buttons</comment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Instructions...</source>
        <translation>Anleitung...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Adjust Gains</source>
        <translation>Verstärkungen</translation>
    </message>
    <message>
        <source>Adjust Load Parameters</source>
        <translation>Lastparameter</translation>
    </message>
    <message>
        <source>Time Plot</source>
        <translation>Zeitverlauf</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>group box: the colours of the time plot&apos;s traces</comment>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>time plot key: the red trace</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>time plot key: the green trace</comment>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>time plot key: the blue trace</comment>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Reference Position</source>
        <comment>time plot key: the black trace, the target</comment>
        <translation>Sollposition</translation>
    </message>
    <message>
        <source>Adjust Target</source>
        <translation>Sollwert einstellen</translation>
    </message>
    <message>
        <source>Bode Plots</source>
        <translation>Bode-Diagramme</translation>
    </message>
    <message>
        <source>Update Bode Plots</source>
        <translation>Bode aktualisieren</translation>
    </message>
    <message>
        <source>Force over position error: %1; %2.</source>
        <extracomment>a Bode plot for a screen reader: %1 its lowest frequency&apos;s point, %2 its highest&apos;s</extracomment>
        <translation>Kraft zu Positionsabweichung: %1; %2.</translation>
    </message>
</context>
<context>
    <name>galdony::TMainForm</name>
    <message>
        <source>yellow</source>
        <extracomment>Spoken colour of system 1&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>gelb</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>Spoken colour of system 2&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>Spoken colour of system 3&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>grün</translation>
    </message>
    <message>
        <source>System %1 (%2): reference %3, perception %4, error %5, output %6, disturbance %7.</source>
        <extracomment>Spoken description of one system: %1 its number, %2 its colour, then its signals&apos; values.</extracomment>
        <translation>System %1 (%2): Sollwert %3, Wahrnehmung %4, Regelabweichung %5, Ausgangsgröße %6, Störgröße %7.</translation>
    </message>
    <message>
        <source>Environmental variables: EV 1 %1, EV 2 %2, EV 3 %3.</source>
        <extracomment>Spoken description; EV 1 to EV 3 are the diagram&apos;s names of the variables.</extracomment>
        <translation>Umgebungsvariablen: EV 1 %1, EV 2 %2, EV 3 %3.</translation>
    </message>
    <message>
        <source>Left, Right on a Reference or Disturbance slider: change it by 0.01</source>
        <translation>Pfeil links, Pfeil rechts auf einem Schieberegler Sollwert oder Störgröße: um 0.01 ändern</translation>
    </message>
    <message>
        <source>Page Up, Page Down on such a slider: change it by 0.10</source>
        <translation>Bild auf, Bild ab auf einem solchen Schieberegler: um 0.10 ändern</translation>
    </message>
    <message>
        <source>Home, End on such a slider: -9.99, +9.99</source>
        <translation>Pos1, Ende auf einem solchen Schieberegler: -9.99, +9.99</translation>
    </message>
    <message>
        <source>Space on Change: new random weights</source>
        <extracomment>&quot;Change&quot; is the caption of the button in the Weights box.</extracomment>
        <translation>Leertaste auf Ändern: neue zufällige Gewichte</translation>
    </message>
    <message>
        <source>Galdony Demonstration</source>
        <translation>Galdony-Demonstration</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>Group box title: the buttons for the program itself (Instructions, About, Exit).</extracomment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>Group box title: the weights by which the systems sense and affect the environmental variables.</extracomment>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>Button in the Weights box: gives every system new random weights (a verb).</extracomment>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Live-Block Diagram</source>
        <translation>Live-Blockschaltbild</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <extracomment>Caption over system %1&apos;s reference slider (also the slider&apos;s spoken name).</extracomment>
        <translation>Sollwert %1</translation>
    </message>
    <message>
        <source>R%1</source>
        <extracomment>Diagram caption, a symbol to keep or adapt: R, the reference signal of system %1. It stands in a narrow place beside a value box.</extracomment>
        <translation>R%1</translation>
    </message>
    <message>
        <source>P%1</source>
        <extracomment>Diagram caption, a symbol to keep or adapt: P, the perceptual signal of system %1. It stands in a narrow place beside a value box.</extracomment>
        <translation>P%1</translation>
    </message>
    <message>
        <source>E%1</source>
        <extracomment>Diagram caption, a symbol to keep or adapt: E, the error signal of system %1. It stands in a narrow place beside a value box.</extracomment>
        <translation>E%1</translation>
    </message>
    <message>
        <source>Qi</source>
        <extracomment>Diagram caption, a symbol to keep or adapt: Qi, a system&apos;s input quantity. It stands in a narrow place beside a value box.</extracomment>
        <translation>Qi</translation>
    </message>
    <message>
        <source>Qo</source>
        <extracomment>Diagram caption, a symbol to keep or adapt: Qo, a system&apos;s output quantity. It stands in a narrow place beside a value box.</extracomment>
        <translation>Qo</translation>
    </message>
    <message>
        <source>COMP</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: a system&apos;s comparator (reference minus perception gives the error). A short word or abbreviation in capitals; the block is small.</extracomment>
        <translation>VERGL</translation>
    </message>
    <message>
        <source>INPUT</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: a system&apos;s input function (the weighted environmental variables give its perception). A short word in capitals; the block is small.</extracomment>
        <translation>EINGANG</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: a system&apos;s output function (its error gives its output). A short word in capitals; the block is small.</extracomment>
        <translation>AUSGANG</translation>
    </message>
    <message>
        <source>EV %1</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: EV, the environmental variable %1. The block is very small.</extracomment>
        <translation>EV %1</translation>
    </message>
    <message>
        <source>D%1</source>
        <extracomment>Diagram caption, a symbol to keep or adapt: D, disturbance %1. It stands in a narrow place beside a value box.</extracomment>
        <translation>D%1</translation>
    </message>
    <message>
        <source>Disturbance %1</source>
        <extracomment>Caption under the slider of disturbance %1 (also the slider&apos;s spoken name).</extracomment>
        <translation>Störgröße %1</translation>
    </message>
    <message>
        <source>Reference signal R%1</source>
        <translation>Sollwert R%1</translation>
    </message>
    <message>
        <source>Perceptual signal P%1</source>
        <translation>Wahrnehmungssignal P%1</translation>
    </message>
    <message>
        <source>Error signal E%1</source>
        <translation>Regelabweichung E%1</translation>
    </message>
    <message>
        <source>Input quantity Qi of system %1</source>
        <translation>Eingangsgröße Qi von System %1</translation>
    </message>
    <message>
        <source>Output quantity Qo of system %1</source>
        <translation>Ausgangsgröße Qo von System %1</translation>
    </message>
    <message>
        <source>Disturbance signal D%1</source>
        <translation>Störgröße D%1</translation>
    </message>
    <message>
        <source>Environmental variable EV %1</source>
        <extracomment>Spoken name of a value box; EV is the diagram&apos;s symbol for the variable.</extracomment>
        <translation>Umgebungsvariable EV %1</translation>
    </message>
    <message>
        <source>Input weight of system %1 for EV %2</source>
        <extracomment>Spoken name of a value box: %1 the system, %2 the environmental variable.</extracomment>
        <translation>Eingangsgewicht von System %1 für EV %2</translation>
    </message>
    <message>
        <source>Output weight of system %1 for EV %2</source>
        <extracomment>Spoken name of a value box: %1 the system, %2 the environmental variable.</extracomment>
        <translation>Ausgangsgewicht von System %1 für EV %2</translation>
    </message>
    <message>
        <source>Diagram of the three systems</source>
        <extracomment>Spoken name of the block diagram&apos;s picture.</extracomment>
        <translation>Diagramm der drei Systeme</translation>
    </message>
    <message>
        <source>Galdony Three Systems Demonstration</source>
        <translation>Galdony: Demonstration dreier Systeme</translation>
    </message>
</context>
<context>
    <name>kelvane</name>
    <message>
        <source>Cube of the three systems&apos; signals: references white, perceptual signals yellow, environmental variables aqua. References %1; perceptual signals %2.</source>
        <translation>Würfel der Signale der drei Systeme: Sollwerte weiß, Wahrnehmungssignale gelb, Umgebungsvariablen türkis. Sollwerte %1; Wahrnehmungssignale %2.</translation>
    </message>
    <message>
        <source>system %1: %2, %3, %4</source>
        <extracomment>One system&apos;s three output weights in the weights table&apos;s description; the systems are numbered from 0, as in the table</extracomment>
        <translation>System %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Weights table with the input weights and the output weights. Determinant %1. Output weights, %2.</source>
        <translation>Gewichtstabelle mit den Eingangsgewichten und den Ausgangsgewichten. Determinante %1. Ausgangsgewichte, %2.</translation>
    </message>
    <message>
        <source>Weights table with the reorganization weights and the output weights. Determinant %1. Output weights, %2.</source>
        <translation>Gewichtstabelle mit den Reorganisationsgewichten und den Ausgangsgewichten. Determinante %1. Ausgangsgewichte, %2.</translation>
    </message>
    <message>
        <source>; </source>
        <comment>list separator</comment>
        <extracomment>Separates the systems in the weights table&apos;s description</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Graph of the RMS error of each cycle, red ticks at reorganizations. No cycle finished yet.</source>
        <translation>Kurve des RMS-Fehlers jedes Zyklus, rote Striche bei Reorganisationen. Noch kein Zyklus abgeschlossen.</translation>
    </message>
    <message>
        <source>Graph of the RMS error of each cycle, red ticks at reorganizations. RMS error %1, iterations %2, reorganizations %3.</source>
        <translation>Kurve des RMS-Fehlers jedes Zyklus, rote Striche bei Reorganisationen. RMS-Fehler %1, Iterationen %2, Reorganisationen %3.</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <extracomment>What a rotation slider says: its angle</extracomment>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>%1, larger draws smaller</source>
        <extracomment>What the Adjust Size slider says: its position, and that a larger one draws the cube smaller</extracomment>
        <translation>%1, ein größerer Wert zeichnet kleiner</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>determinant range</comment>
        <extracomment>What the determinant range slider says: the lower and upper end of the range</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Reorganization %1 at iteration %2</source>
        <extracomment>Announced when a system reorganizes: the count of reorganizations, and the iteration</extracomment>
        <translation>Reorganisation %1 bei Iteration %2</translation>
    </message>
</context>
<context>
    <name>kelvane::ErrorGraph</name>
    <message>
        <source>Red ticks indicate reorganizations</source>
        <extracomment>The error graph&apos;s key: what its red marks mean</extracomment>
        <translation>Rote Striche zeigen Reorganisationen</translation>
    </message>
    <message>
        <source>Total RMS Error</source>
        <extracomment>Title of the graph of each cycle&apos;s error</extracomment>
        <translation>Gesamter RMS-Fehler</translation>
    </message>
</context>
<context>
    <name>kelvane::TMainForm</name>
    <message>
        <source>Determinant = %1 to %2</source>
        <extracomment>The range of determinants the next input weights are drawn in</extracomment>
        <translation>Determinante = %1 bis %2</translation>
    </message>
    <message>
        <source>Adjust Size</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Reference X-Axis</source>
        <translation>Sollwert X-Achse</translation>
    </message>
    <message>
        <source>Reference Y-Axis</source>
        <translation>Sollwert Y-Achse</translation>
    </message>
    <message>
        <source>Reference Z-Axis</source>
        <translation>Sollwert Z-Achse</translation>
    </message>
    <message>
        <source>3D Display</source>
        <translation>3D-Anzeige</translation>
    </message>
    <message>
        <source>Weights table</source>
        <translation>Gewichtstabelle</translation>
    </message>
    <message>
        <source>RMS error graph</source>
        <translation>RMS-Fehlerkurve</translation>
    </message>
    <message>
        <source>Arrow keys on a Rotate slider: turn the view one degree, Page Up, Page Down ten</source>
        <translation>Pfeiltasten auf einem Schieberegler „Drehen um“: die Ansicht um ein Grad drehen, Bild auf, Bild ab um zehn</translation>
    </message>
    <message>
        <source>Arrow keys on the X-, Y-, Z-Axis sliders: move the reference (Mouse Control)</source>
        <translation>Pfeiltasten auf den Schiebereglern X-, Y-, Z-Achse: den Sollwert bewegen (Maussteuerung)</translation>
    </message>
    <message>
        <source>Space or Enter on Pause: pause or continue</source>
        <translation>Leertaste oder Eingabe auf Pause: anhalten oder weiter</translation>
    </message>
    <message>
        <source>Kelvane Demonstration</source>
        <translation>Kelvane-Demonstration</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About . . .</source>
        <translation>Info . . .</translation>
    </message>
    <message>
        <source>Simulation Speed</source>
        <translation>Simulationstempo</translation>
    </message>
    <message>
        <source>Viewing Controls</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Rotate Around X-Axis</source>
        <translation>Drehen um X-Achse</translation>
    </message>
    <message>
        <source>Rotate Around Y-Axis</source>
        <translation>Drehen um Y-Achse</translation>
    </message>
    <message>
        <source>Rotate Around Z-Axis</source>
        <translation>Drehen um Z-Achse</translation>
    </message>
    <message>
        <source>Adjust Size ---&gt;</source>
        <extracomment>Caption left of the size slider; the arrow points at it</extracomment>
        <translation>Größe ändern ---&gt;</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Startansicht</translation>
    </message>
    <message>
        <source>Graph Key</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Reference Signals</source>
        <translation>Sollwerte</translation>
    </message>
    <message>
        <source>Perceptual Signals</source>
        <translation>Wahrnehmungssignale</translation>
    </message>
    <message>
        <source>Environmental Variables</source>
        <translation>Umgebungsvariablen</translation>
    </message>
    <message>
        <source>Signal Reference Pattern</source>
        <translation>Sollwertmuster</translation>
    </message>
    <message>
        <source>Lissajous Pattern</source>
        <translation>Lissajous-Figur</translation>
    </message>
    <message>
        <source>Cross Axes</source>
        <translation>Achsenkreuz</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>Maussteuerung</translation>
    </message>
    <message>
        <source>Mouse-Operated Reference Controls</source>
        <translation>Sollwerte per Maus</translation>
    </message>
    <message>
        <source>Random Input Weights</source>
        <translation>Zufällige Eingangsgewichte</translation>
    </message>
    <message>
        <source>Get New Weights</source>
        <translation>Neue Gewichte</translation>
    </message>
    <message>
        <source>Set Determinant Range</source>
        <translation>Determinantenbereich</translation>
    </message>
    <message>
        <source>RMS Error</source>
        <translation>RMS-Fehler</translation>
    </message>
    <message>
        <source>Reorganizations</source>
        <translation>Reorganisationen</translation>
    </message>
    <message>
        <source>Reorganization Mode</source>
        <translation>Reorganisationsmodus</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>button: pause the simulation</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>button: continue the paused simulation</comment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: the program&apos;s buttons</comment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button: end the program</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>simulation speed</comment>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Slow</source>
        <comment>simulation speed</comment>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <comment>slider: the reference on the X axis</comment>
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <comment>slider: the reference on the Y axis</comment>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <comment>slider: the reference on the Z axis</comment>
        <translation>Z-Achse</translation>
    </message>
    <message>
        <source>Weights</source>
        <comment>group box: the weights table and its controls</comment>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Weights</source>
        <comment>radio group: which weights the table shows</comment>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>radio button: show the input weights</comment>
        <translation>Eing.</translation>
    </message>
    <message>
        <source>Reorg</source>
        <comment>radio button: show the reorganization weights</comment>
        <translation>Reorg.</translation>
    </message>
    <message>
        <source>Reorganization</source>
        <comment>group box: the error graph and the counters</comment>
        <translation>Reorganisation</translation>
    </message>
    <message>
        <source>Iterations</source>
        <comment>counter: cycles finished</comment>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>Local</source>
        <comment>reorganization mode</comment>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Global</source>
        <comment>reorganization mode</comment>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>kelvane::WeightsTable</name>
    <message>
        <source>Input Weights</source>
        <extracomment>Title over the weights table&apos;s upper block of numbers, when it shows the input weights</extracomment>
        <translation>Eingangsgewichte</translation>
    </message>
    <message>
        <source>Reorganization Weights</source>
        <extracomment>Title over the weights table&apos;s upper block of numbers, when it shows the reorganization weights</extracomment>
        <translation>Reorganisationsgewichte</translation>
    </message>
    <message>
        <source>System %1:</source>
        <extracomment>Row label in the weights table; the systems are numbered from 0</extracomment>
        <translation>System %1:</translation>
    </message>
    <message>
        <source>Output Weights</source>
        <extracomment>Title over the weights table&apos;s lower block of numbers</extracomment>
        <translation>Ausgangsgewichte</translation>
    </message>
    <message>
        <source>Determinant = %1</source>
        <extracomment>The determinant of the input weights, over the weights table</extracomment>
        <translation>Determinante = %1</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Demo %1  %2</source>
        <extracomment>an item of the launcher&apos;s list: the book&apos;s chapter and section (%1, such as 2-1), then the program&apos;s name (%2, not translated)</extracomment>
        <translation>Demo %1  %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder.</source>
        <translation>%1 kann nicht geöffnet werden: Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file but a device or a pipe.</source>
        <translation>%1 kann nicht geöffnet werden: Es ist keine Datei, sondern ein Gerät oder eine Pipe.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a Corvale set-up: it names no program (a line &quot;program = &lt;name&gt;&quot;).</source>
        <translation>%1 ist keine Corvale-Konfiguration: Sie nennt kein Programm (eine Zeile „program = &lt;name&gt;“).</translation>
    </message>
    <message>
        <source>%1 is a set-up of &quot;%2&quot;, which is not one of the demonstrations.</source>
        <translation>%1 ist eine Konfiguration für „%2“, das keine der Demonstrationen ist.</translation>
    </message>
    <message>
        <source>%1 is a set-up of %2, but %2 cannot be found.</source>
        <translation>%1 ist eine Konfiguration für %2, aber %2 ist nicht zu finden.</translation>
    </message>
    <message>
        <source>Cannot start %1 (%2).</source>
        <extracomment>%1 the program, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht gestartet werden (%2).</translation>
    </message>
    <message>
        <source>Lists the Corvale demonstrations and starts the one chosen; with a set-up file, starts the demonstration the file was made for and opens it there.</source>
        <translation>Listet die Corvale-Demonstrationen auf und startet die gewählte; mit einer Konfigurationsdatei wird die Demonstration gestartet, für die die Datei erstellt wurde, und die Datei dort geöffnet.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>--help: the name of the command line&apos;s one argument</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A set-up (.corvale) or recording (.corvale-recording) to open.</source>
        <translation>Eine zu öffnende Konfiguration (.corvale) oder Aufzeichnung (.corvale-recording).</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>--help: the argument on the usage line (the brackets: it may be left out)</extracomment>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>One set-up file at most.</source>
        <translation>Höchstens eine Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>Corvale Demonstrations</source>
        <translation>Corvale-Demonstrationen</translation>
    </message>
</context>
<context>
    <name>menu::TMainForm</name>
    <message>
        <source>Corvale Demonstrations</source>
        <translation>Corvale-Demonstrationen</translation>
    </message>
    <message>
        <source>Selection</source>
        <extracomment>title of the group box listing the demonstrations</extracomment>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Run Selected Demo</source>
        <translation>Gewählte Demo starten</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>button: ends the launcher</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Up, Down in the list: choose a demonstration</source>
        <translation>Pfeil hoch, Pfeil runter in der Liste: eine Demonstration wählen</translation>
    </message>
    <message>
        <source>Enter in the list: run the selected demonstration</source>
        <translation>Eingabe in der Liste: die gewählte Demonstration starten</translation>
    </message>
    <message>
        <source>Enter on Run Selected Demo or Exit: press it</source>
        <translation>Eingabe auf Gewählte Demo starten oder Beenden: die Schaltfläche drücken</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, 200 %)</source>
        <translation>Strg+Plus, Strg+Minus, Strg+0: größere, kleinere, normale Schrift (100, 125, 150, 200 %)</translation>
    </message>
    <message>
        <source>F11: full screen (F11 or Escape leaves it)</source>
        <translation>F11: Vollbild (F11 oder Esc beendet es)</translation>
    </message>
    <message>
        <source>Menu key or right click: these in a menu</source>
        <translation>Menütaste oder Rechtsklick: diese Befehle in einem Menü</translation>
    </message>
    <message>
        <source>Lettering size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a lettering size in the menu: a percentage of the designed size</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Larger lettering</source>
        <translation>Größere Schrift</translation>
    </message>
    <message>
        <source>Smaller lettering</source>
        <translation>Kleinere Schrift</translation>
    </message>
    <message>
        <source>Designed lettering</source>
        <translation>Normale Schrift</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Cannot find %1</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot start %1 (%2)</source>
        <translation>%1 kann nicht gestartet werden (%2)</translation>
    </message>
</context>
<context>
    <name>morrowfen</name>
    <message>
        <source>System-Environment Boundary</source>
        <extracomment>Painted on the dashed line between the control system (above) and its environment (below) in the block diagram.</extracomment>
        <translation>Grenze System – Umgebung</translation>
    </message>
    <message>
        <source>+</source>
        <comment>block diagram: sign of a signal that adds</comment>
        <translation>+</translation>
    </message>
    <message>
        <source>_</source>
        <comment>block diagram: sign of the perception, subtracted</comment>
        <extracomment>The minus sign, drawn as an underscore so that it sits low beside the arrow.</extracomment>
        <translation>_</translation>
    </message>
    <message>
        <source>Reference Signal</source>
        <extracomment>The strip chart&apos;s legend: a signal the chart can plot.</extracomment>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Perceptual Signal</source>
        <extracomment>The strip chart&apos;s legend: a signal the chart can plot.</extracomment>
        <translation>Wahrnehmungssignal</translation>
    </message>
    <message>
        <source>Error Signal</source>
        <extracomment>The strip chart&apos;s legend: a signal the chart can plot.</extracomment>
        <translation>Regelabweichung</translation>
    </message>
    <message>
        <source>Input</source>
        <extracomment>The strip chart&apos;s legend: the input quantity.</extracomment>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Output</source>
        <extracomment>The strip chart&apos;s legend: the output quantity.</extracomment>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>The strip chart&apos;s legend: the feedback quantity.</extracomment>
        <translation>Rückführung</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <extracomment>The strip chart&apos;s legend: the disturbance.</extracomment>
        <translation>Störgröße</translation>
    </message>
</context>
<context>
    <name>morrowfen::TMainForm</name>
    <message>
        <source>Click in white boxes to check or uncheck.</source>
        <translation>In die weißen Kästchen klicken, um sie an- oder abzuwählen.</translation>
    </message>
    <message>
        <source>Live diagram of the control loop</source>
        <translation>Live-Diagramm des Regelkreises</translation>
    </message>
    <message>
        <source>Graph of the loop&apos;s signals</source>
        <translation>Kurven der Signale des Regelkreises</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The loop&apos;s state in the diagram&apos;s description.</extracomment>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>normal speed</source>
        <translation>normale Geschwindigkeit</translation>
    </message>
    <message>
        <source>slow speed</source>
        <translation>langsame Geschwindigkeit</translation>
    </message>
    <message>
        <source>One control loop, %1. Reference %2, perception %3, error %4, output %5, feedback %6, input %7, disturbance %8.</source>
        <extracomment>A screen reader&apos;s description of the block diagram: %1 the loop&apos;s state, then each signal&apos;s value.</extracomment>
        <translation>Ein Regelkreis, %1. Sollwert %2, Wahrnehmung %3, Regelabweichung %4, Ausgangsgröße %5, Rückführgröße %6, Eingangsgröße %7, Störgröße %8.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A plotted signal in the graph&apos;s description: its name (%1), its value (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>no signal</source>
        <extracomment>The graph&apos;s description when it plots no signal.</extracomment>
        <translation>kein Signal</translation>
    </message>
    <message>
        <source>Signals over time, newest on the right, %1 pixels per unit: %2.</source>
        <extracomment>A screen reader&apos;s description of the strip chart: %1 its scale, %2 the plotted signals with their values.</extracomment>
        <translation>Signale über der Zeit, die neuesten rechts, %1 Pixel pro Einheit: %2.</translation>
    </message>
    <message>
        <source>Up, Down in Variables to Plot: previous, next signal</source>
        <translation>Pfeil hoch, Pfeil runter in Dargestellte Größen: vorheriges, nächstes Signal</translation>
    </message>
    <message>
        <source>Space in Variables to Plot: plot the signal or stop plotting it</source>
        <translation>Leertaste in Dargestellte Größen: das Signal darstellen oder nicht mehr darstellen</translation>
    </message>
    <message>
        <source>Up, Down on Amplitude: larger, smaller traces</source>
        <translation>Pfeil hoch, Pfeil runter auf Amplitude: größere, kleinere Kurven</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>What a screen reader says of a slider that sets a time: its value in seconds.</extracomment>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 pixels per unit</source>
        <extracomment>What a screen reader says of the Amplitude slider: the graph&apos;s scale.</extracomment>
        <translation>%1 Pixel pro Einheit</translation>
    </message>
    <message>
        <source>Reference Signal</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Reference Signal value</source>
        <translation>Sollwert (Wert)</translation>
    </message>
    <message>
        <source>Perceptual Signal</source>
        <translation>Wahrnehmungssignal</translation>
    </message>
    <message>
        <source>Error Signal</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Input Gain Factor</source>
        <translation>Eing.-Verstärkung</translation>
    </message>
    <message>
        <source>Input Gain Factor value</source>
        <translation>Eing.-Verstärkung (Wert)</translation>
    </message>
    <message>
        <source>Input Delay, Sec</source>
        <translation>Eingangstotzeit, s</translation>
    </message>
    <message>
        <source>Input Delay value</source>
        <translation>Eingangstotzeit (Wert)</translation>
    </message>
    <message>
        <source>Output Gain Factor</source>
        <translation>Ausg.-Verstärkung</translation>
    </message>
    <message>
        <source>Output Gain Factor value</source>
        <translation>Ausg.-Verstärkung (Wert)</translation>
    </message>
    <message>
        <source>Time Constant, Sec</source>
        <translation>Zeitkonstante, s</translation>
    </message>
    <message>
        <source>Time Constant value</source>
        <translation>Zeitkonstante (Wert)</translation>
    </message>
    <message>
        <source>Feedback Gain</source>
        <translation>Rückf.-Verstärkung</translation>
    </message>
    <message>
        <source>Feedback Gain value</source>
        <translation>Rückf.-Verstärkung (Wert)</translation>
    </message>
    <message>
        <source>Input Quantity</source>
        <translation>Eingangsgröße</translation>
    </message>
    <message>
        <source>Output Quantity</source>
        <translation>Ausgangsgröße</translation>
    </message>
    <message>
        <source>Feedback Quantity</source>
        <translation>Rückführgröße</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <translation>Störgröße</translation>
    </message>
    <message>
        <source>Disturbance value</source>
        <translation>Störgröße (Wert)</translation>
    </message>
    <message>
        <source>Plot %1</source>
        <extracomment>What a screen reader says of a check box in the legend: plot this signal.</extracomment>
        <translation>%1 darstellen</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <extracomment>The slider of the strip chart&apos;s vertical scale (its caption and name).</extracomment>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Variables to Plot</source>
        <translation>Dargestellte Größen</translation>
    </message>
    <message>
        <source>Morrowfen Diagram</source>
        <extracomment>The window&apos;s title; Morrowfen is the program&apos;s name and stays as it is.</extracomment>
        <translation>Morrowfen-Diagramm</translation>
    </message>
    <message>
        <source>Morrowfen Demonstration</source>
        <extracomment>The About box&apos;s title; Morrowfen is the program&apos;s name.</extracomment>
        <translation>Morrowfen-Demonstration</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>button: let the paused loop go on</comment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>button: pause the loop</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1, automatic disturbance</source>
        <extracomment>The loop&apos;s state (paused, normal speed or slow speed), then that the disturbance runs by itself.</extracomment>
        <translation>%1, automatische Störgröße</translation>
    </message>
    <message>
        <source>, </source>
        <comment>separator of a list</comment>
        <extracomment>Between two plotted signals in the graph&apos;s description.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Graphs Off</source>
        <comment>button: hide the strip chart</comment>
        <translation>Kurven aus</translation>
    </message>
    <message>
        <source>Graphs On</source>
        <comment>button: show the strip chart</comment>
        <translation>Kurven ein</translation>
    </message>
    <message>
        <source>Controls</source>
        <comment>group box of the window&apos;s controls</comment>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>radio group: how fast the loop runs</comment>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>radio button: the loop at normal speed</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Slow (1/10)</source>
        <comment>radio button: the loop at a tenth of its speed</comment>
        <translation>Langsam (1/10)</translation>
    </message>
    <message>
        <source>Parameter Slides</source>
        <comment>radio group: the sliders of the loop&apos;s parameters</comment>
        <translation>Parameterregler</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>radio button: show the parameter sliders</comment>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>radio button: hide the parameter sliders</comment>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>group box of the loop&apos;s buttons</comment>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>button: start the loop again from rest</comment>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: About and Exit</comment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>About ...</source>
        <comment>button: open the About box</comment>
        <translation>Info ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button: end the program</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Block Diagram</source>
        <comment>group box of the live diagram</comment>
        <translation>Blockschaltbild</translation>
    </message>
    <message>
        <source>Comparator</source>
        <comment>block diagram: the block that subtracts perception from reference</comment>
        <translation>Vergleicher</translation>
    </message>
    <message>
        <source>Input Function</source>
        <comment>block diagram: a block</comment>
        <translation>Eingangsfunktion</translation>
    </message>
    <message>
        <source>Output Function</source>
        <comment>block diagram: a block</comment>
        <translation>Ausgangsfunktion</translation>
    </message>
    <message>
        <source>Feedback Function</source>
        <comment>block diagram: a block</comment>
        <translation>Rückführfunktion</translation>
    </message>
    <message>
        <source>Auto Disturbance</source>
        <comment>radio group: the disturbance runs by itself</comment>
        <translation>Auto-Störgröße</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>radio button: the disturbance follows its slider</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <comment>radio button: the disturbance runs by itself</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Graph Display</source>
        <comment>group box of the strip chart</comment>
        <translation>Kurvenanzeige</translation>
    </message>
    <message>
        <source>Graph Controls</source>
        <comment>group box of the strip chart&apos;s controls</comment>
        <translation>Kurveneinstellung</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>Tab, Shift+Tab: next, previous control</source>
        <translation>Tab, Umschalt+Tab: nächstes, vorheriges Bedienelement</translation>
    </message>
    <message>
        <source>Arrow keys: move a slider or choose in a group</source>
        <translation>Pfeiltasten: Schieberegler bewegen oder in einer Gruppe wählen</translation>
    </message>
    <message>
        <source>Page Up, Page Down: move a slider in larger steps</source>
        <translation>Bild auf, Bild ab: Schieberegler in größeren Schritten bewegen</translation>
    </message>
    <message>
        <source>Space, Enter: press the focused button</source>
        <translation>Leertaste, Eingabe: die Schaltfläche mit dem Fokus drücken</translation>
    </message>
    <message>
        <source>Alt+underlined letter: go to that control</source>
        <translation>Alt+unterstrichener Buchstabe: zu diesem Bedienelement gehen</translation>
    </message>
    <message>
        <source>F1: this list</source>
        <translation>F1: diese Liste</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>1/%1 speed</source>
        <translation>1/%1 Geschwindigkeit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step one tick</source>
        <translation>Einen Takt weiter</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Reset everything</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy window</source>
        <translation>Fenster kopieren</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Save window...</source>
        <translation>Fenster speichern...</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>Daten exportieren...</translation>
    </message>
    <message>
        <source>Open set-up...</source>
        <translation>Konfiguration öffnen...</translation>
    </message>
    <message>
        <source>Save set-up...</source>
        <translation>Konfiguration speichern...</translation>
    </message>
    <message>
        <source>Lettering size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Larger lettering</source>
        <translation>Größere Schrift</translation>
    </message>
    <message>
        <source>Smaller lettering</source>
        <translation>Kleinere Schrift</translation>
    </message>
    <message>
        <source>Designed lettering</source>
        <translation>Normale Schrift</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Lettering %1 %</source>
        <translation>Schrift %1 %</translation>
    </message>
    <message>
        <source>P or Pause: pause or resume the simulation</source>
        <translation>P oder Pause: Simulation anhalten oder fortsetzen</translation>
    </message>
    <message>
        <source>N: one tick forward while paused</source>
        <translation>N: bei Pause einen Takt vorwärts</translation>
    </message>
    <message>
        <source>Minus, Plus: slower, faster (real time, 1/2, 1/4, 1/10 speed)</source>
        <translation>Minus, Plus: langsamer, schneller (Echtzeit, 1/2, 1/4, 1/10 Geschwindigkeit)</translation>
    </message>
    <message>
        <source>Ctrl+R: reset everything to the start</source>
        <translation>Strg+R: alles auf den Anfang zurücksetzen</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+Shift+C: copy the picture, the whole window</source>
        <translation>Strg+C, Strg+Umschalt+C: das Bild, das ganze Fenster kopieren</translation>
    </message>
    <message>
        <source>Ctrl+S, Ctrl+Shift+S: save the picture, the whole window as PNG</source>
        <translation>Strg+S, Strg+Umschalt+S: das Bild, das ganze Fenster als PNG speichern</translation>
    </message>
    <message>
        <source>Ctrl+E: export the data as CSV</source>
        <translation>Strg+E: die Daten als CSV exportieren</translation>
    </message>
    <message>
        <source>Ctrl+O, Ctrl+Alt+S: open a set-up, save this one (every control, seed, speed)</source>
        <translation>Strg+O, Strg+Alt+S: eine Konfiguration öffnen, diese speichern (alle Bedienelemente, Startwert, Geschwindigkeit)</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, 200 %)</source>
        <translation>Strg+Plus, Strg+Minus, Strg+0: größere, kleinere, normale Schrift (100, 125, 150, 200 %)</translation>
    </message>
    <message>
        <source>F11: full screen (F11 or Escape leaves it)</source>
        <translation>F11: Vollbild (F11 oder Esc beendet es)</translation>
    </message>
    <message>
        <source>Menu key or right click: all of these in a menu</source>
        <translation>Menütaste oder Rechtsklick: all dies in einem Menü</translation>
    </message>
    <message>
        <source>Paused, %1</source>
        <translation>Angehalten, %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Running at real time</source>
        <translation>Läuft in Echtzeit</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Bild kopiert</translation>
    </message>
    <message>
        <source>Window copied</source>
        <translation>Fenster kopiert</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save the window</source>
        <translation>Fenster speichern</translation>
    </message>
    <message>
        <source>Export the data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>das Bild konnte nicht in PNG umgewandelt werden</translation>
    </message>
    <message>
        <source>Open a set-up or a recording</source>
        <translation>Konfiguration oder Aufzeichnung öffnen</translation>
    </message>
    <message>
        <source>Save the set-up</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Set-up not opened</source>
        <translation>Konfiguration nicht geöffnet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a set-up %2 can open. Nothing was changed.</source>
        <translation>„%1“ ist keine Konfiguration, die %2 öffnen kann. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 cannot replay recordings.</source>
        <translation>%1 kann keine Aufzeichnungen wiedergeben.</translation>
    </message>
    <message>
        <source>Replaying %1</source>
        <translation>Wiedergabe von %1</translation>
    </message>
    <message>
        <source>Set-up %1 opened</source>
        <translation>Konfiguration %1 geöffnet</translation>
    </message>
    <message>
        <source>Replay finished: the model ended as recorded</source>
        <translation>Wiedergabe beendet: Das Modell endete wie aufgezeichnet</translation>
    </message>
    <message>
        <source>Replay differs</source>
        <translation>Wiedergabe weicht ab</translation>
    </message>
    <message>
        <source>The replay did not end in the state the recording ended in. The file was changed after it was saved, or another version of %1 made it.</source>
        <translation>Die Wiedergabe endete nicht in dem Zustand, in dem die Aufzeichnung endete. Die Datei wurde nach dem Speichern verändert, oder eine andere Version von %1 hat sie erstellt.</translation>
    </message>
    <message>
        <source>%1, a demonstration of negative-feedback control.</source>
        <translation>%1, eine Demonstration der Regelung durch Gegenkopplung.</translation>
    </message>
    <message>
        <source>set-up</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>A set-up (.corvale) or a recording to replay (.corvale-recording) to open at start.</source>
        <translation>Eine Konfiguration (.corvale) oder eine wiederzugebende Aufzeichnung (.corvale-recording), die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <source>[set-up]</source>
        <translation>[Konfiguration]</translation>
    </message>
    <message>
        <source>%1: one set-up at most.</source>
        <translation>%1: höchstens eine Konfiguration.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.
A file already there was left as it was.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2.
Eine bereits vorhandene Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Corvale set-ups (*.corvale);;All files (*)</source>
        <translation>Corvale-Konfigurationen (*.corvale);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Corvale set-ups and recordings (*.corvale *.corvale-recording);;All files (*)</source>
        <translation>Corvale-Konfigurationen und -Aufzeichnungen (*.corvale *.corvale-recording);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Corvale recordings (*.corvale-recording);;All files (*)</source>
        <translation>Corvale-Aufzeichnungen (*.corvale-recording);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is larger than %1 kB; a set-up is a few hundred bytes.</source>
        <translation>Die Datei ist größer als %1 kB; eine Konfiguration umfasst nur einige hundert Bytes.</translation>
    </message>
    <message>
        <source>Line %1 is not text: the file holds bytes no set-up has.</source>
        <translation>Zeile %1 ist kein Text: Die Datei enthält Bytes, die in keiner Konfiguration vorkommen.</translation>
    </message>
    <message>
        <source>Line %1: a set-up starts with &quot;corvale-setup = %2&quot;.</source>
        <translation>Zeile %1: Eine Konfiguration beginnt mit „corvale-setup = %2“.</translation>
    </message>
    <message>
        <source>Line %1: the set-up has format version %2, and this program reads version %3. A newer Corvale wrote it.</source>
        <translation>Zeile %1: Die Konfiguration hat die Formatversion %2, dieses Programm liest Version %3. Sie wurde von einem neueren Corvale geschrieben.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a format version.</source>
        <translation>Zeile %1: „%2“ ist keine Formatversion.</translation>
    </message>
    <message>
        <source>Line %1: expected &quot;key = value&quot; or &quot;end&quot;.</source>
        <translation>Zeile %1: „Schlüssel = Wert“ oder „end“ erwartet.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a key (letters, digits and &apos;-&apos; only).</source>
        <translation>Zeile %1: „%2“ ist kein Schlüssel (nur Buchstaben, Ziffern und &apos;-&apos;).</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; has no value.</source>
        <translation>Zeile %1: „%2“ hat keinen Wert.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is given twice.</source>
        <translation>Zeile %1: „%2“ ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>Line %1: this is a set-up of %2, not of %3.</source>
        <translation>Zeile %1: Dies ist eine Konfiguration für %2, nicht für %3.</translation>
    </message>
    <message>
        <source>Line %1: the seed must be a whole number from 0 to 4294967295, not &quot;%2&quot;.</source>
        <translation>Zeile %1: Der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>Line %1: the speed must be 1, 1/2, 1/4 or 1/10, not &quot;%2&quot;.</source>
        <translation>Zeile %1: Die Geschwindigkeit muss 1, 1/2, 1/4 oder 1/10 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>Line %1: paused must be yes or no, not &quot;%2&quot;.</source>
        <translation>Zeile %1: „paused“ muss „yes“ oder „no“ sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>Line %1: the set-up ends without giving &quot;%2&quot;.</source>
        <translation>Zeile %1: Die Konfiguration endet, ohne „%2“ anzugeben.</translation>
    </message>
    <message>
        <source>The file stops at line %1 without its &quot;end&quot; line: it was cut short.</source>
        <translation>Die Datei hört in Zeile %1 ohne ihre Zeile „end“ auf: Sie wurde abgeschnitten.</translation>
    </message>
    <message>
        <source>Line %1: nothing may follow &quot;end&quot;.</source>
        <translation>Zeile %1: Auf „end“ darf nichts mehr folgen.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; no recording is that long.</source>
        <translation>Die Datei ist größer als %1 MB; so lang ist keine Aufzeichnung.</translation>
    </message>
    <message>
        <source>Line %1: after its set-up a recording goes on with &quot;recording = %2&quot;.</source>
        <translation>Zeile %1: Nach ihrer Konfiguration setzt sich eine Aufzeichnung mit „recording = %2“ fort.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; comes before any &quot;at = TICK&quot; line.</source>
        <translation>Zeile %1: „%2“ steht vor jeder Zeile „at = TICK“.</translation>
    </message>
    <message>
        <source>Line %1: a tick must be a whole number from 0 on, not &quot;%2&quot;.</source>
        <translation>Zeile %1: Ein Takt muss eine ganze Zahl ab 0 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>Line %1: tick %2 is past the longest recording, %3 ticks.</source>
        <translation>Zeile %1: Takt %2 liegt hinter dem Ende der längsten Aufzeichnung (%3 Takte).</translation>
    </message>
    <message>
        <source>Line %1: tick %2 comes before the tick of the line above it: the recording is out of order.</source>
        <translation>Zeile %1: Takt %2 liegt vor dem Takt der Zeile darüber: Die Aufzeichnung ist nicht in der richtigen Reihenfolge.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a recorded input (restart, input.NAME, ask.NAME or control.NAME).</source>
        <translation>Zeile %1: „%2“ ist keine aufgezeichnete Eingabe (restart, input.NAME, ask.NAME oder control.NAME).</translation>
    </message>
    <message>
        <source>Line %1: a recording begins with &quot;at = 0&quot; and its &quot;restart&quot;.</source>
        <translation>Zeile %1: Eine Aufzeichnung beginnt mit „at = 0“ und ihrem „restart“.</translation>
    </message>
    <message>
        <source>Line %1: the check value must be 16 hexadecimal digits, not &quot;%2&quot;.</source>
        <translation>Zeile %1: Der Prüfwert muss aus 16 Hexadezimalziffern bestehen, nicht „%2“.</translation>
    </message>
    <message>
        <source>Line %1: a recording ends with &quot;ticks&quot;, &quot;check&quot; and &quot;end&quot;, in that order.</source>
        <translation>Zeile %1: Eine Aufzeichnung endet mit „ticks“, „check“ und „end“, in dieser Reihenfolge.</translation>
    </message>
    <message>
        <source>Line %1: %2 has no input &quot;%3&quot; that takes &quot;%4&quot;.</source>
        <translation>Zeile %1: %2 hat keine Eingabe „%3“, die „%4“ annimmt.</translation>
    </message>
    <message>
        <source>Line %1: %2 has no control &quot;%3&quot;.</source>
        <translation>Zeile %1: %2 hat kein Bedienelement „%3“.</translation>
    </message>
    <message>
        <source>Line %1: the set-up ends without a value for the control &quot;%2&quot;.</source>
        <translation>Zeile %1: Die Konfiguration endet ohne einen Wert für das Bedienelement „%2“.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; must be a number (with a point), not &quot;%3&quot;.</source>
        <translation>Zeile %1: „%2“ muss eine Zahl (mit Dezimalpunkt) sein, nicht „%3“.</translation>
    </message>
    <message>
        <source>Line %1: %2 is outside the range of &quot;%3&quot;, %4.</source>
        <translation>Zeile %1: %2 liegt außerhalb des Bereichs von „%3“, %4.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; must be one of %3, not &quot;%4&quot;.</source>
        <translation>Zeile %1: „%2“ muss einer der Werte %3 sein, nicht „%4“.</translation>
    </message>
    <message>
        <source>It is a folder, not a set-up file.</source>
        <translation>Es ist ein Ordner, keine Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>It is not a file but a device or a pipe.</source>
        <translation>Es ist keine Datei, sondern ein Gerät oder eine Pipe.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Es kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Step one tick back</source>
        <translation>Einen Takt zurück</translation>
    </message>
    <message>
        <source>Go back in time...</source>
        <translation>In der Zeit zurückgehen...</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Save recording...</source>
        <translation>Aufzeichnung speichern...</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Goes back and forth over the recent past while paused; resuming goes on from the moment shown</source>
        <translation>Geht bei Pause in der jüngsten Vergangenheit vor und zurück; beim Fortsetzen geht es vom gezeigten Moment an weiter</translation>
    </message>
    <message>
        <source>B: one tick back while paused</source>
        <translation>B: bei Pause einen Takt zurück</translation>
    </message>
    <message>
        <source>H: the history bar (arrows, Page Up, Page Down, Home, End go back and forth)</source>
        <translation>H: die Verlaufsleiste (Pfeiltasten, Bild auf, Bild ab, Pos1, Ende gehen vor und zurück)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R: start recording from a fresh start, or stop</source>
        <translation>Strg+Umschalt+R: Aufzeichnung ab einem Neustart beginnen oder beenden</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R: save the recording</source>
        <translation>Strg+Alt+R: die Aufzeichnung speichern</translation>
    </message>
    <message>
        <source>T: take over from a replay and go on live</source>
        <translation>T: eine Wiedergabe übernehmen und live weitermachen</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufzeichnung beendet</translation>
    </message>
    <message>
        <source>Recording from a fresh start</source>
        <translation>Aufzeichnung ab Neustart</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Aufzeichnung speichern</translation>
    </message>
    <message>
        <source>Replay stopped: going on live from here</source>
        <translation>Wiedergabe beendet: ab hier geht es live weiter</translation>
    </message>
    <message>
        <source>Replay %1 of %2 s</source>
        <translation>Wiedergabe %1 von %2 s</translation>
    </message>
    <message>
        <source>Replay ended as recorded</source>
        <translation>Wiedergabe endete wie aufgezeichnet</translation>
    </message>
    <message>
        <source>%1 s back: resuming drops what came after</source>
        <translation>%1 s zurück: Beim Fortsetzen entfällt, was danach kam</translation>
    </message>
    <message>
        <source>%1 s back of %2 s kept</source>
        <translation>%1 s zurück (von %2 s im Verlauf)</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>The language to speak (de, es, fr, pt_BR, zh_CN, en), in place of the desktop&apos;s.</source>
        <translation>Die Sprache der Oberfläche (de, es, fr, pt_BR, zh_CN, en) anstelle der des Desktops.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>shell::TAboutBox</name>
    <message>
        <source>Corvale: interactive demonstrations of
negative-feedback control, written to
accompany the textbook.</source>
        <extracomment>The About box&apos;s credits, three lines of about 40 characters.</extracomment>
        <translation>Corvale: interaktive Demonstrationen
der Regelung durch Gegenkopplung,
geschrieben als Begleitung zum Lehrbuch.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
</context>
<context>
    <name>shell::TInstructForm</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
</context>
<context>
    <name>zolkin</name>
    <message>
        <source>X %1, Y %2, Z %3</source>
        <extracomment>A point in the arm&apos;s space: its X, Y and Z in arm units.</extracomment>
        <translation>X %1, Y %2, Z %3</translation>
    </message>
    <message>
        <source>The arm reaching for the target. Hand at %1; target at %2; %3 apart.</source>
        <translation>Der Arm greift nach dem Ziel. Hand bei %1; Ziel bei %2; Abstand %3.</translation>
    </message>
    <message>
        <source>View turned %1 about the vertical axis and %2 about the horizontal axis.</source>
        <translation>Ansicht %1 um die senkrechte Achse und %2 um die waagerechte Achse gedreht.</translation>
    </message>
    <message>
        <source>Target X %1, Y %2. Arrow keys move it as a drag does, Shift in larger steps.</source>
        <translation>Ziel X %1, Y %2. Die Pfeiltasten bewegen es wie das Ziehen mit der Maus, mit Umschalt in größeren Schritten.</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <extracomment>An angle spoken by a screen reader, with one decimal.</extracomment>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>%1 units</source>
        <extracomment>A length spoken by a screen reader, in the arm&apos;s units of length.</extracomment>
        <translation>%1 Einheiten</translation>
    </message>
</context>
<context>
    <name>zolkin::TMainForm</name>
    <message>
        <source>Zolkin Demonstration</source>
        <translation>Zolkin-Demonstration</translation>
    </message>
    <message>
        <source>Rotate View About Horizontal Axis</source>
        <extracomment>Caption drawn turned upwards beside the slider that tilts the view.</extracomment>
        <translation>Ansicht um waagerechte Achse drehen</translation>
    </message>
    <message>
        <source>Arrow keys on the target area: move the target as a drag does</source>
        <translation>Pfeiltasten auf der Zielfläche: das Ziel wie beim Ziehen mit der Maus bewegen</translation>
    </message>
    <message>
        <source>Shift+arrow keys on the target area: move the target in larger steps</source>
        <translation>Umschalt+Pfeiltasten auf der Zielfläche: das Ziel in größeren Schritten bewegen</translation>
    </message>
    <message>
        <source>Hand Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Hand Nicken R</translation>
    </message>
    <message>
        <source>Hand Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Hand Nicken</translation>
    </message>
    <message>
        <source>Hand Roll R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Hand Rollen R</translation>
    </message>
    <message>
        <source>Hand Roll</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Hand Rollen</translation>
    </message>
    <message>
        <source>Hand Yaw R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Hand Gieren R</translation>
    </message>
    <message>
        <source>Hand Yaw</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Hand Gieren</translation>
    </message>
    <message>
        <source>Wrist Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Handgelenk Nicken R</translation>
    </message>
    <message>
        <source>Wrist Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Handgelenk Nicken</translation>
    </message>
    <message>
        <source>Elbow Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Ellbogen Nicken R</translation>
    </message>
    <message>
        <source>Elbow Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Ellbogen Nicken</translation>
    </message>
    <message>
        <source>Shoulder Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Schulter Nicken R</translation>
    </message>
    <message>
        <source>Shoulder Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Schulter Nicken</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <extracomment>A diagnostic label: an angle&apos;s name (padded by the program) and its value in degrees.</extracomment>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Hand Pitch</source>
        <comment>screen-reader name of a slider</comment>
        <translation>Hand Nicken</translation>
    </message>
    <message>
        <source>Hand Yaw</source>
        <comment>screen-reader name of a slider</comment>
        <translation>Hand Gieren</translation>
    </message>
    <message>
        <source>Hand Roll</source>
        <comment>screen-reader name of a slider</comment>
        <translation>Hand Rollen</translation>
    </message>
    <message>
        <source>Ko</source>
        <comment>screen-reader name: the gain slider Ko</comment>
        <translation>Ko</translation>
    </message>
    <message>
        <source>Kv</source>
        <comment>screen-reader name: the gain slider Kv</comment>
        <translation>Kv</translation>
    </message>
    <message>
        <source>Kd</source>
        <comment>screen-reader name: the gain slider Kd</comment>
        <translation>Kd</translation>
    </message>
    <message>
        <source>Target X and Y</source>
        <comment>screen-reader name of the target area</comment>
        <translation>Ziel X und Y</translation>
    </message>
    <message>
        <source>Arm and target</source>
        <comment>screen-reader name of the arm picture</comment>
        <translation>Arm und Ziel</translation>
    </message>
    <message>
        <source>View angles</source>
        <comment>screen-reader name of the strip beside the picture</comment>
        <translation>Blickwinkel</translation>
    </message>
    <message>
        <source>Ko = %1</source>
        <extracomment>Gain caption: Ko, the joints&apos; gain from angle error to wanted velocity, and its value.</extracomment>
        <translation>Ko = %1</translation>
    </message>
    <message>
        <source>Kv = %1</source>
        <extracomment>Gain caption: Kv, the joints&apos; gain from velocity error to force, and its value.</extracomment>
        <translation>Kv = %1</translation>
    </message>
    <message>
        <source>Kd = %1</source>
        <extracomment>Gain caption: the gain Kd and its value.</extracomment>
        <translation>Kd = %1</translation>
    </message>
    <message>
        <source>Zolkin Demo</source>
        <comment>window title</comment>
        <translation>Zolkin-Demo</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <comment>group box: the left column</comment>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: About and Exit</comment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>About . . .</source>
        <translation>Info . . .</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Gain Settings</source>
        <translation>Verstärkungen</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <comment>button: the gains back to their defaults</comment>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Target Position Controls</source>
        <translation>Zielposition</translation>
    </message>
    <message>
        <source>Target X and Y (Drag)</source>
        <comment>caption of the area dragged to move the target</comment>
        <translation>Ziel X und Y (ziehen)</translation>
    </message>
    <message>
        <source>Target Z</source>
        <comment>slider caption: the target&apos;s distance along Z</comment>
        <translation>Ziel Z</translation>
    </message>
    <message>
        <source>Display Panel</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Arm Controls</source>
        <translation>Armsteuerung</translation>
    </message>
    <message>
        <source>Hand</source>
        <comment>group box: the hand&apos;s three sliders</comment>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Pitch</source>
        <comment>slider caption: the hand&apos;s pitch</comment>
        <translation>Nicken</translation>
    </message>
    <message>
        <source>Yaw</source>
        <comment>slider caption: the hand&apos;s yaw</comment>
        <translation>Gieren</translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>slider caption: the hand&apos;s roll</comment>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Arm</source>
        <comment>group box: the shoulder slider</comment>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Rotate View About Vertical Axis</source>
        <comment>caption under the slider that turns the view</comment>
        <translation>Ansicht um senkrechte Achse drehen</translation>
    </message>
    <message>
        <source>Shoulder Roll</source>
        <comment>slider caption: the shoulder&apos;s roll</comment>
        <translation>Schulter Rollen</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ardenwick::TMainForm</name>
    <message>
        <source>Control Pad slider</source>
        <translation>Curseur de la Commande</translation>
    </message>
    <message>
        <source>Run time in seconds</source>
        <translation>Durée de l&apos;essai en secondes</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>État de l&apos;essai</translation>
    </message>
    <message>
        <source>%1 graph</source>
        <extracomment>Name of a graph picture; %1 is its characteristic.</extracomment>
        <translation>Graphique %1</translation>
    </message>
    <message>
        <source>Started, recording begins in %1 s</source>
        <translation>Démarré, l&apos;enregistrement commence dans %1 s</translation>
    </message>
    <message>
        <source>Recording, %1 of 60 s</source>
        <translation>Enregistrement, %1 s sur 60</translation>
    </message>
    <message>
        <source>Practice; the last run&apos;s controlled characteristic: %1</source>
        <translation>Exercice&#xa0;; caractéristique contrôlée lors du dernier essai&#xa0;: %1</translation>
    </message>
    <message>
        <source>Practice; the last run showed no controlled characteristic</source>
        <translation>Exercice&#xa0;; le dernier essai n&apos;a montré aucune caractéristique contrôlée</translation>
    </message>
    <message>
        <source>%1. Position %2 (-1000 to 1000), axis orientation %3 (-1000 to 1000), shape %4 (-800 to 800); Control Pad %5 (-600 to 600).</source>
        <translation>%1. Position %2 (-1000 à 1000), orientation de l&apos;axe %3 (-1000 à 1000), forme %4 (-800 à 800)&#xa0;; Commande %5 (-600 à 600).</translation>
    </message>
    <message>
        <source>%1 graph: empty while a run records.</source>
        <translation>Graphique %1&#xa0;: vide pendant l&apos;enregistrement d&apos;un essai.</translation>
    </message>
    <message>
        <source>%1 graph: empty until a run is recorded.</source>
        <translation>Graphique %1&#xa0;: vide tant qu&apos;aucun essai n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>%1 graph of the last run: the characteristic in black, its disturbance in green, the Control Pad in red. %2.</source>
        <translation>Graphique %1 du dernier essai&#xa0;: la caractéristique en noir, sa perturbation en vert, la Commande en rouge. %2.</translation>
    </message>
    <message>
        <source>Analysis result: no characteristic was controlled; none is highlighted.</source>
        <translation>Résultat de l&apos;analyse&#xa0;: aucune caractéristique n&apos;était contrôlée&#xa0;; aucune n&apos;est surlignée.</translation>
    </message>
    <message>
        <source>Analysis result: the controlled characteristic is %1, highlighted yellow (Disturbance vs Mouse %2).</source>
        <translation>Résultat de l&apos;analyse&#xa0;: la caractéristique contrôlée est «&#xa0;%1&#xa0;», surlignée en jaune (Perturbation vs souris %2).</translation>
    </message>
    <message>
        <source>Up, Down on the Control Pad: move it %1 units; hold to keep it moving</source>
        <translation>Haut, Bas sur la Commande&#xa0;: déplacer de %1 unités&#xa0;; maintenir pour continuer</translation>
    </message>
    <message>
        <source>Page Up, Page Down on the Control Pad: move it %1 units</source>
        <translation>Pg préc, Pg suiv sur la Commande&#xa0;: la déplacer de %1 unités</translation>
    </message>
    <message>
        <source>Home, End on the Control Pad: to its top (-600), its bottom (600)</source>
        <translation>Début, Fin sur la Commande&#xa0;: en haut (-600), en bas (600)</translation>
    </message>
    <message>
        <source>Start: a run begins and the focus goes to the Control Pad</source>
        <translation>Démarrer&#xa0;: un essai commence et le focus passe à la Commande</translation>
    </message>
    <message>
        <source>Recording</source>
        <comment>run status</comment>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Plotting</source>
        <comment>run status</comment>
        <translation>Tracé en cours</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>run status</comment>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Started</source>
        <comment>run status</comment>
        <translation>Démarré</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>group: correlation</comment>
        <extracomment>Name of a correlation box: its group (a characteristic), then its row&apos;s label.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Object</source>
        <comment>screen-reader name of the object picture</comment>
        <translation>Objet</translation>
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
        <translation>Graphique %1 du dernier essai&#xa0;: la caractéristique en noir, sa perturbation en vert, la Commande en rouge. %2. Surlignée en jaune&#xa0;: la caractéristique contrôlée.</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>characteristic of the object</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Axis Orientation</source>
        <comment>characteristic of the object</comment>
        <translation>Orientation de l&apos;axe</translation>
    </message>
    <message>
        <source>Shape</source>
        <comment>characteristic of the object</comment>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Ardenwick Demo</source>
        <translation>Démo Ardenwick</translation>
    </message>
    <message>
        <source>Ardenwick Demonstration</source>
        <translation>Démonstration Ardenwick</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box of the Instructions, About and Exit buttons</comment>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>About. . .</source>
        <translation>À propos. . .</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Graph Key</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Line Colors</source>
        <comment>heading of the graph key</comment>
        <translation>Couleurs des courbes</translation>
    </message>
    <message>
        <source>Object Aspect</source>
        <comment>graph key: the black line</comment>
        <translation>Aspect de l&apos;objet</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <comment>graph key: the green line</comment>
        <translation>Perturbation</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <comment>graph key: the red line</comment>
        <translation>Position de la souris</translation>
    </message>
    <message>
        <source>Analysis Result</source>
        <comment>heading of the graph key</comment>
        <translation>Résultat de l&apos;analyse</translation>
    </message>
    <message>
        <source>Controlled Variable</source>
        <comment>graph key, first line</comment>
        <extracomment>Graph key, first of two lines read together: &quot;Controlled Variable highlighted yellow&quot;.</extracomment>
        <translation>Variable contrôlée</translation>
    </message>
    <message>
        <source>highlighted yellow</source>
        <comment>graph key, second line</comment>
        <extracomment>Graph key, second of two lines read together: &quot;Controlled Variable highlighted yellow&quot;.</extracomment>
        <translation>surlignée en jaune</translation>
    </message>
    <message>
        <source>Control Pad</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Record Run</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button: begin a recorded run</comment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>button: stop the recorded run</comment>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>group box of the run status</comment>
        <translation>État</translation>
    </message>
    <message>
        <source>Fit Model</source>
        <translation>Ajuster le modèle</translation>
    </message>
    <message>
        <source>Disturbance vs Mouse</source>
        <comment>correlation of a disturbance and the mouse</comment>
        <translation>Perturbation vs souris</translation>
    </message>
    <message>
        <source>Position vs Disturbance</source>
        <translation>Position vs perturbation</translation>
    </message>
    <message>
        <source>Position vs Mouse</source>
        <translation>Position vs souris</translation>
    </message>
    <message>
        <source>Orientation vs Disturbance</source>
        <translation>Orientation vs perturbation</translation>
    </message>
    <message>
        <source>Orientation vs Mouse</source>
        <translation>Orientation vs souris</translation>
    </message>
    <message>
        <source>Shape vs Disturbance</source>
        <translation>Forme vs perturbation</translation>
    </message>
    <message>
        <source>Shape vs Mouse</source>
        <translation>Forme vs souris</translation>
    </message>
</context>
<context>
    <name>ardenwick::TModelingForm</name>
    <message>
        <source>Model display</source>
        <translation>Affichage du modèle</translation>
    </message>
    <message>
        <source>gain %1 per second</source>
        <translation>gain %1 par seconde</translation>
    </message>
    <message>
        <source>Up, Down in Gain X 10 or Reference: one step more, less</source>
        <translation>Haut, Bas sur Gain X 10 ou Référence&#xa0;: un pas de plus, de moins</translation>
    </message>
    <message>
        <source>Page Up, Page Down in Gain X 10 or Reference: ten steps</source>
        <translation>Pg préc, Pg suiv sur Gain X 10 ou Référence&#xa0;: dix pas</translation>
    </message>
    <message>
        <source>Arrow keys in Characteristic: another characteristic</source>
        <translation>Flèches dans Caractéristique&#xa0;: une autre caractéristique</translation>
    </message>
    <message>
        <source>Escape: close the window</source>
        <translation>Échap&#xa0;: fermer la fenêtre</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>radio button: model the position</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Axis Orientation</source>
        <comment>radio button: model the axis orientation</comment>
        <translation>Orientation de l&apos;axe</translation>
    </message>
    <message>
        <source>Shape</source>
        <comment>radio button: model the shape</comment>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Model Fitting</source>
        <translation>Ajustement du modèle</translation>
    </message>
    <message>
        <source>Model Display</source>
        <translation>Affichage du modèle</translation>
    </message>
    <message>
        <source>Actual Mouse</source>
        <comment>legend: the red line</comment>
        <translation>Souris réelle</translation>
    </message>
    <message>
        <source>Model Mouse</source>
        <comment>legend: the lime line</comment>
        <translation>Souris du modèle</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>legend: the black line, actual less model mouse</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Model Parameters</source>
        <translation>Paramètres du modèle</translation>
    </message>
    <message>
        <source>Gain X 10</source>
        <comment>caption of the gain up-down: ten times the gain</comment>
        <translation>Gain X 10</translation>
    </message>
    <message>
        <source>Reference</source>
        <comment>caption of the model&apos;s reference up-down</comment>
        <translation>Référence</translation>
    </message>
    <message>
        <source>RMS Error, % of Range</source>
        <translation>Erreur RMS,&#xa0;% de la plage</translation>
    </message>
    <message>
        <source>Characteristic</source>
        <comment>group box: which characteristic to model</comment>
        <translation>Caractéristique</translation>
    </message>
    <message>
        <source>Actual mouse in red, model mouse in lime, their error in black, over the run; model of no characteristic chosen, the last curve, gain %1 per second, reference %2; RMS error %3 % of range.</source>
        <translation>Souris réelle en rouge, souris du modèle en vert clair, leur erreur en noir, sur tout l&apos;essai&#xa0;; modèle d&apos;aucune caractéristique choisie, la dernière courbe, gain %1 par seconde, référence %2&#xa0;; erreur RMS %3&#xa0;% de la plage.</translation>
    </message>
    <message>
        <source>Actual mouse in red, model mouse in lime, their error in black, over the run; model of the %1 disturbance, gain %2 per second, reference %3; RMS error %4 % of range.</source>
        <extracomment>%1 is the chosen characteristic, as its radio button reads.</extracomment>
        <translation>Souris réelle en rouge, souris du modèle en vert clair, leur erreur en noir, sur tout l&apos;essai&#xa0;; modèle de la perturbation «&#xa0;%1&#xa0;», gain %2 par seconde, référence %3&#xa0;; erreur RMS %4&#xa0;% de la plage.</translation>
    </message>
</context>
<context>
    <name>dravik::TMainForm</name>
    <message>
        <source>Turn &amp;Control OFF</source>
        <translation>Couper la &amp;commande</translation>
    </message>
    <message>
        <source>Turn &amp;Control ON</source>
        <translation>Activer la &amp;commande</translation>
    </message>
    <message>
        <source>Turn &amp;Force OFF</source>
        <translation>Couper la &amp;force</translation>
    </message>
    <message>
        <source>Turn &amp;Force ON</source>
        <translation>Activer la &amp;force</translation>
    </message>
    <message>
        <source>Cart and pendulum with the reference line</source>
        <translation>Chariot et pendule avec la ligne de référence</translation>
    </message>
    <message>
        <source>%1 steps, %2 s</source>
        <extracomment>the impulse length: a number of simulation steps and the seconds they last</extracomment>
        <translation>%1 pas, %2 s</translation>
    </message>
    <message>
        <source>upright</source>
        <extracomment>the pendulum&apos;s lean, in &quot;Cart at %1 m, pendulum %2, ...&quot;</extracomment>
        <translation>vertical</translation>
    </message>
    <message>
        <source>%1 degrees left of upright</source>
        <translation>%1 degrés à gauche de la verticale</translation>
    </message>
    <message>
        <source>%1 degrees right of upright</source>
        <translation>%1 degrés à droite de la verticale</translation>
    </message>
    <message>
        <source>Cart at %1 m, pendulum %2, bob at %3 m; reference %4 m.</source>
        <translation>Chariot à %1 m, pendule %2, masse à %3 m&#xa0;; référence %4 m.</translation>
    </message>
    <message>
        <source>Positions over time, drawn up to column %1 of %2: bob position reference %3 m in red, bob position %4 m in green, cart position %5 m in blue.</source>
        <translation>Positions au cours du temps, tracées jusqu&apos;à la colonne %1 sur %2&#xa0;: référence de position de la masse %3 m en rouge, position de la masse %4 m en vert, position du chariot %5 m en bleu.</translation>
    </message>
    <message>
        <source>Left, Right on the pendulum picture: move the reference line 5 cm</source>
        <translation>Gauche, Droite sur l&apos;image du pendule&#xa0;: décaler la ligne de référence de 5 cm</translation>
    </message>
    <message>
        <source>Shift+Left, Shift+Right on the pendulum picture: move it 50 cm</source>
        <translation>Maj+Gauche, Maj+Droite sur l&apos;image du pendule&#xa0;: la décaler de 50 cm</translation>
    </message>
    <message>
        <source>Home on the pendulum picture: the reference line to the middle</source>
        <translation>Début sur l&apos;image du pendule&#xa0;: la ligne de référence au milieu</translation>
    </message>
    <message>
        <source>Up, Down in Impulse Length: 100 steps longer, shorter</source>
        <translation>Haut, Bas dans Durée de l&apos;impulsion&#xa0;: 100 pas de plus, de moins</translation>
    </message>
    <message>
        <source>Alt+C, Alt+F, Alt+I: control, steady force, impulse</source>
        <translation>Alt+C, Alt+F, Alt+I&#xa0;: commande, force constante, impulsion</translation>
    </message>
    <message>
        <source>Alt+R, Alt+X: reset, exit</source>
        <translation>Alt+R, Alt+Q&#xa0;: réinitialiser, quitter</translation>
    </message>
    <message>
        <source>Dravik Demonstration</source>
        <translation>Démonstration Dravik</translation>
    </message>
    <message>
        <source>Display Panel</source>
        <translation>Panneau d&apos;affichage</translation>
    </message>
    <message>
        <source>To Change Bob Position Reference, Drag Red Reference Line Using Mouse</source>
        <translation>Pour changer la référence de position de la masse, faites glisser la ligne rouge à la souris</translation>
    </message>
    <message>
        <source>Position as a Function of Time</source>
        <extracomment>caption under the time graph of the three positions</extracomment>
        <translation>Position en fonction du temps</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>group box of the About, Exit and Reset buttons</extracomment>
        <translation>Programme</translation>
    </message>
    <message>
        <source>About ...</source>
        <extracomment>button: opens the About window</extracomment>
        <translation>À propos ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>button: ends the program</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>button: the pendulum back to its start</extracomment>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>group box of the control, force and impulse buttons</extracomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Impulse Length</source>
        <extracomment>caption of the spin box: how many steps an impulse on the bob lasts</extracomment>
        <translation>Durée de l&apos;impulsion</translation>
    </message>
    <message>
        <source>Deliver &amp;Impulse</source>
        <translation>Donner une &amp;impulsion</translation>
    </message>
    <message>
        <source>Graph Legend</source>
        <extracomment>caption over the three coloured names of the time graph&apos;s traces</extracomment>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Bob Position Reference</source>
        <translation>Référence de position de la masse</translation>
    </message>
    <message>
        <source>Bob Position</source>
        <translation>Position de la masse</translation>
    </message>
    <message>
        <source>Cart Position</source>
        <translation>Position du chariot</translation>
    </message>
    <message>
        <source>Control off: nothing balances the pendulum, and the red reference line stays at %1 m.</source>
        <translation>Commande coupée&#xa0;: rien ne maintient le pendule en équilibre, et la ligne de référence rouge reste à %1 m.</translation>
    </message>
    <message>
        <source>A steady push of 1 N to the right on the bob.</source>
        <translation>Une poussée constante de 1 N vers la droite sur la masse.</translation>
    </message>
    <message>
        <source>An impulse pushes the bob to the right.</source>
        <translation>Une impulsion pousse la masse vers la droite.</translation>
    </message>
</context>
<context>
    <name>fenwold</name>
    <message>
        <source>Decibels</source>
        <extracomment>Bode plot: title of the left scale, the amplitude ratio (red), read upwards</extracomment>
        <translation>Décibels</translation>
    </message>
    <message>
        <source>Degrees</source>
        <extracomment>Bode plot: title of the right scale, the phase (blue), read upwards</extracomment>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Radians/Second</source>
        <extracomment>Bode plot: title of the frequency axis under the plot</extracomment>
        <translation>Radians/seconde</translation>
    </message>
    <message>
        <source>mass</source>
        <extracomment>word on the block in the picture of the load (short: about 8 letters fit)</extracomment>
        <translation>masse</translation>
    </message>
    <message>
        <source>damping</source>
        <extracomment>word beside the damper in the picture of the load (short: about 9 letters fit)</extracomment>
        <translation>amortisseur</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>word under the target pointer&apos;s arrow in the picture of the load (about 9 letters fit)</extracomment>
        <translation>cible</translation>
    </message>
    <message>
        <source>Proportional Load</source>
        <extracomment>title over a Bode plot: the load is a spring alone (force proportional to position)</extracomment>
        <translation>Charge proportionnelle</translation>
    </message>
    <message>
        <source>Single-Integral Load</source>
        <extracomment>title over a Bode plot: the load is a damper alone (position the integral of force)</extracomment>
        <translation>Charge à simple intégration</translation>
    </message>
    <message>
        <source>Double-Integral Load</source>
        <extracomment>title over a Bode plot: the load is a mass alone (position the double integral of force)</extracomment>
        <translation>Charge à double intégration</translation>
    </message>
</context>
<context>
    <name>fenwold::TMainForm</name>
    <message>
        <source>Target %1</source>
        <extracomment>what a screen reader says for the target slider; %1 is its value</extracomment>
        <translation>Cible %1</translation>
    </message>
    <message>
        <source>Picture of the load</source>
        <translation>Image de la charge</translation>
    </message>
    <message>
        <source>Time plot of the step response</source>
        <translation>Tracé temporel de la réponse indicielle</translation>
    </message>
    <message>
        <source>Bode plot, %1</source>
        <extracomment>screen-reader name of a Bode plot; %1 is the load&apos;s title, as above the plot</extracomment>
        <translation>Diagramme de Bode, %1</translation>
    </message>
    <message>
        <source>A mass on a spring and a damper, pushed by the controller&apos;s force. Load mass %1, spring %2, damping %3.</source>
        <translation>Une masse sur un ressort et un amortisseur, poussée par la force du régulateur. Masse de la charge %1, ressort %2, amortissement %3.</translation>
    </message>
    <message>
        <source>Empty: no run yet.</source>
        <translation>Vide&#xa0;: pas encore d&apos;essai.</translation>
    </message>
    <message>
        <source>The target steps to %1 at %2 seconds; %3 seconds shown. Position (red) peaks at %4; at the end position %5, velocity %6, force %7.</source>
        <translation>À %2 secondes, la cible passe en échelon à %1&#xa0;; %3 secondes affichées. La position (rouge) culmine à %4&#xa0;; à la fin, position %5, vitesse %6, force %7.</translation>
    </message>
    <message>
        <source>Empty axes: not measured yet.</source>
        <translation>Axes vides&#xa0;: pas encore mesuré.</translation>
    </message>
    <message>
        <source>at %1 radians per second, ratio %2 and phase %3 degrees</source>
        <extracomment>one marked point of a Bode plot, for a screen reader (two fill the sentence below)</extracomment>
        <translation>à %1 radians par seconde, rapport %2 et phase %3 degrés</translation>
    </message>
    <message>
        <source>Left, Right on a gain or load slider: one step down, up</source>
        <translation>Gauche, Droite sur un curseur de gain ou de charge&#xa0;: un pas de moins, de plus</translation>
    </message>
    <message>
        <source>Up, Down on Adjust Ref. Pos.: target 5 higher, lower</source>
        <translation>Haut, Bas sur Régler pos. réf.&#xa0;: cible 5 plus haut, plus bas</translation>
    </message>
    <message>
        <source>Page Up, Page Down on Adjust Ref. Pos.: target 50 higher, lower</source>
        <translation>Pg préc, Pg suiv sur Régler pos. réf.&#xa0;: cible 50 plus haut, plus bas</translation>
    </message>
    <message>
        <source>Space on Update Bode Plots: measure the three loads (the window waits)</source>
        <translation>Espace sur Actualiser les tracés&#xa0;: mesurer les trois charges (la fenêtre attend)</translation>
    </message>
    <message>
        <source>Position Gain</source>
        <extracomment>slider caption: the controller&apos;s gain on the position error</extracomment>
        <translation>Gain de position</translation>
    </message>
    <message>
        <source>Velocity Gain</source>
        <extracomment>slider caption: the controller&apos;s gain on the velocity error</extracomment>
        <translation>Gain de vitesse</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>slider caption: the load&apos;s mass</extracomment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Spring</source>
        <extracomment>slider caption: the load&apos;s spring constant</extracomment>
        <translation>Ressort</translation>
    </message>
    <message>
        <source>Damping</source>
        <extracomment>slider caption: the load&apos;s damping</extracomment>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>%1 value</source>
        <extracomment>screen-reader name of a slider&apos;s value box; %1 is the slider&apos;s caption</extracomment>
        <translation>%1 (valeur)</translation>
    </message>
    <message>
        <source>Adjust Ref. Pos.</source>
        <extracomment>caption of the target slider, in two lines beside it (&quot;Ref. Pos.&quot;: reference position)</extracomment>
        <translation>Régler pos. réf.</translation>
    </message>
    <message>
        <source>Target position value</source>
        <translation>Valeur de la position cible</translation>
    </message>
    <message>
        <source>Fenwold Demonstration</source>
        <translation>Démonstration Fenwold</translation>
    </message>
    <message>
        <source>Force over position error: %1; %2.</source>
        <extracomment>a Bode plot for a screen reader: %1 its lowest frequency&apos;s point, %2 its highest&apos;s</extracomment>
        <translation>Force sur erreur de position&#xa0;: %1&#xa0;; %2.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: the program&apos;s own buttons</comment>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Instructions...</source>
        <translation>Instructions...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Adjust Gains</source>
        <translation>Régler les gains</translation>
    </message>
    <message>
        <source>Adjust Load Parameters</source>
        <translation>Paramètres de la charge</translation>
    </message>
    <message>
        <source>Time Plot</source>
        <translation>Tracé temporel</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>group box: the colours of the time plot&apos;s traces</comment>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>time plot key: the red trace</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>time plot key: the green trace</comment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>time plot key: the blue trace</comment>
        <translation>Force</translation>
    </message>
    <message>
        <source>Reference Position</source>
        <comment>time plot key: the black trace, the target</comment>
        <translation>Position cible</translation>
    </message>
    <message>
        <source>Adjust Target</source>
        <translation>Régler la cible</translation>
    </message>
    <message>
        <source>Bode Plots</source>
        <translation>Diagrammes de Bode</translation>
    </message>
    <message>
        <source>Update Bode Plots</source>
        <translation>Actualiser les tracés</translation>
    </message>
</context>
<context>
    <name>galdony::TMainForm</name>
    <message>
        <source>yellow</source>
        <extracomment>Spoken colour of system 1&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>jaune</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>Spoken colour of system 2&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>Spoken colour of system 3&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>vert</translation>
    </message>
    <message>
        <source>System %1 (%2): reference %3, perception %4, error %5, output %6, disturbance %7.</source>
        <extracomment>Spoken description of one system: %1 its number, %2 its colour, then its signals&apos; values.</extracomment>
        <translation>Système %1 (%2)&#xa0;: référence %3, perception %4, erreur %5, sortie %6, perturbation %7.</translation>
    </message>
    <message>
        <source>Environmental variables: EV 1 %1, EV 2 %2, EV 3 %3.</source>
        <extracomment>Spoken description; EV 1 to EV 3 are the diagram&apos;s names of the variables.</extracomment>
        <translation>Variables d&apos;environnement&#xa0;: EV 1 %1, EV 2 %2, EV 3 %3.</translation>
    </message>
    <message>
        <source>Left, Right on a Reference or Disturbance slider: change it by 0.01</source>
        <translation>Gauche, Droite sur un curseur Référence ou Perturbation&#xa0;: le changer de 0.01</translation>
    </message>
    <message>
        <source>Page Up, Page Down on such a slider: change it by 0.10</source>
        <translation>Pg préc, Pg suiv sur un tel curseur&#xa0;: le changer de 0.10</translation>
    </message>
    <message>
        <source>Home, End on such a slider: -9.99, +9.99</source>
        <translation>Début, Fin sur un tel curseur&#xa0;: -9.99, +9.99</translation>
    </message>
    <message>
        <source>Space on Change: new random weights</source>
        <extracomment>&quot;Change&quot; is the caption of the button in the Weights box.</extracomment>
        <translation>Espace sur Changer&#xa0;: nouveaux poids aléatoires</translation>
    </message>
    <message>
        <source>Galdony Demonstration</source>
        <translation>Démonstration Galdony</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>Group box title: the buttons for the program itself (Instructions, About, Exit).</extracomment>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>Group box title: the weights by which the systems sense and affect the environmental variables.</extracomment>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>Button in the Weights box: gives every system new random weights (a verb).</extracomment>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Live-Block Diagram</source>
        <translation>Schéma-bloc animé</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <extracomment>Caption over system %1&apos;s reference slider (also the slider&apos;s spoken name).</extracomment>
        <translation>Référence %1</translation>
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
        <translation>COMP</translation>
    </message>
    <message>
        <source>INPUT</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: a system&apos;s input function (the weighted environmental variables give its perception). A short word in capitals; the block is small.</extracomment>
        <translation>ENTRÉE</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: a system&apos;s output function (its error gives its output). A short word in capitals; the block is small.</extracomment>
        <translation>SORTIE</translation>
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
        <translation>Perturbation %1</translation>
    </message>
    <message>
        <source>Reference signal R%1</source>
        <translation>Signal de référence R%1</translation>
    </message>
    <message>
        <source>Perceptual signal P%1</source>
        <translation>Signal perçu P%1</translation>
    </message>
    <message>
        <source>Error signal E%1</source>
        <translation>Signal d&apos;erreur E%1</translation>
    </message>
    <message>
        <source>Input quantity Qi of system %1</source>
        <translation>Variable d&apos;entrée Qi du système %1</translation>
    </message>
    <message>
        <source>Output quantity Qo of system %1</source>
        <translation>Variable de sortie Qo du système %1</translation>
    </message>
    <message>
        <source>Disturbance signal D%1</source>
        <translation>Signal de perturbation D%1</translation>
    </message>
    <message>
        <source>Environmental variable EV %1</source>
        <extracomment>Spoken name of a value box; EV is the diagram&apos;s symbol for the variable.</extracomment>
        <translation>Variable d&apos;environnement EV %1</translation>
    </message>
    <message>
        <source>Input weight of system %1 for EV %2</source>
        <extracomment>Spoken name of a value box: %1 the system, %2 the environmental variable.</extracomment>
        <translation>Poids d&apos;entrée du système %1 pour EV %2</translation>
    </message>
    <message>
        <source>Output weight of system %1 for EV %2</source>
        <extracomment>Spoken name of a value box: %1 the system, %2 the environmental variable.</extracomment>
        <translation>Poids de sortie du système %1 pour EV %2</translation>
    </message>
    <message>
        <source>Diagram of the three systems</source>
        <extracomment>Spoken name of the block diagram&apos;s picture.</extracomment>
        <translation>Schéma des trois systèmes</translation>
    </message>
    <message>
        <source>Galdony Three Systems Demonstration</source>
        <translation>Galdony, démonstration à trois systèmes</translation>
    </message>
</context>
<context>
    <name>kelvane</name>
    <message>
        <source>Cube of the three systems&apos; signals: references white, perceptual signals yellow, environmental variables aqua. References %1; perceptual signals %2.</source>
        <translation>Cube des signaux des trois systèmes&#xa0;: références en blanc, signaux perçus en jaune, variables d&apos;environnement en turquoise. Références %1&#xa0;; signaux perçus %2.</translation>
    </message>
    <message>
        <source>system %1: %2, %3, %4</source>
        <extracomment>One system&apos;s three output weights in the weights table&apos;s description; the systems are numbered from 0, as in the table</extracomment>
        <translation>système %1&#xa0;: %2, %3, %4</translation>
    </message>
    <message>
        <source>Weights table with the input weights and the output weights. Determinant %1. Output weights, %2.</source>
        <translation>Tableau des poids avec les poids d&apos;entrée et les poids de sortie. Déterminant %1. Poids de sortie, %2.</translation>
    </message>
    <message>
        <source>Weights table with the reorganization weights and the output weights. Determinant %1. Output weights, %2.</source>
        <translation>Tableau des poids avec les poids de réorganisation et les poids de sortie. Déterminant %1. Poids de sortie, %2.</translation>
    </message>
    <message>
        <source>; </source>
        <comment>list separator</comment>
        <extracomment>Separates the systems in the weights table&apos;s description</extracomment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>Graph of the RMS error of each cycle, red ticks at reorganizations. No cycle finished yet.</source>
        <translation>Graphique de l&apos;erreur RMS de chaque cycle, traits rouges aux réorganisations. Aucun cycle encore terminé.</translation>
    </message>
    <message>
        <source>Graph of the RMS error of each cycle, red ticks at reorganizations. RMS error %1, iterations %2, reorganizations %3.</source>
        <translation>Graphique de l&apos;erreur RMS de chaque cycle, traits rouges aux réorganisations. Erreur RMS %1, itérations %2, réorganisations %3.</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <extracomment>What a rotation slider says: its angle</extracomment>
        <translation>%1 degrés</translation>
    </message>
    <message>
        <source>%1, larger draws smaller</source>
        <extracomment>What the Adjust Size slider says: its position, and that a larger one draws the cube smaller</extracomment>
        <translation>%1, plus grand dessine plus petit</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>determinant range</comment>
        <extracomment>What the determinant range slider says: the lower and upper end of the range</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Reorganization %1 at iteration %2</source>
        <extracomment>Announced when a system reorganizes: the count of reorganizations, and the iteration</extracomment>
        <translation>Réorganisation %1 à l&apos;itération %2</translation>
    </message>
</context>
<context>
    <name>kelvane::ErrorGraph</name>
    <message>
        <source>Red ticks indicate reorganizations</source>
        <extracomment>The error graph&apos;s key: what its red marks mean</extracomment>
        <translation>Les traits rouges indiquent les réorganisations</translation>
    </message>
    <message>
        <source>Total RMS Error</source>
        <extracomment>Title of the graph of each cycle&apos;s error</extracomment>
        <translation>Erreur RMS totale</translation>
    </message>
</context>
<context>
    <name>kelvane::TMainForm</name>
    <message>
        <source>Determinant = %1 to %2</source>
        <extracomment>The range of determinants the next input weights are drawn in</extracomment>
        <translation>Déterminant = %1 à %2</translation>
    </message>
    <message>
        <source>Adjust Size</source>
        <translation>Régler la taille</translation>
    </message>
    <message>
        <source>Reference X-Axis</source>
        <translation>Référence axe X</translation>
    </message>
    <message>
        <source>Reference Y-Axis</source>
        <translation>Référence axe Y</translation>
    </message>
    <message>
        <source>Reference Z-Axis</source>
        <translation>Référence axe Z</translation>
    </message>
    <message>
        <source>3D Display</source>
        <translation>Affichage 3D</translation>
    </message>
    <message>
        <source>Weights table</source>
        <translation>Tableau des poids</translation>
    </message>
    <message>
        <source>RMS error graph</source>
        <translation>Graphique de l&apos;erreur RMS</translation>
    </message>
    <message>
        <source>Arrow keys on a Rotate slider: turn the view one degree, Page Up, Page Down ten</source>
        <translation>Flèches sur un curseur Rotation&#xa0;: tourner la vue d&apos;un degré, Pg préc, Pg suiv de dix</translation>
    </message>
    <message>
        <source>Arrow keys on the X-, Y-, Z-Axis sliders: move the reference (Mouse Control)</source>
        <translation>Flèches sur les curseurs Axe X, Y, Z&#xa0;: déplacer la référence (À la souris)</translation>
    </message>
    <message>
        <source>Space or Enter on Pause: pause or continue</source>
        <translation>Espace ou Entrée sur Pause&#xa0;: mettre en pause ou reprendre</translation>
    </message>
    <message>
        <source>Kelvane Demonstration</source>
        <translation>Démonstration Kelvane</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>About . . .</source>
        <translation>À propos . . .</translation>
    </message>
    <message>
        <source>Simulation Speed</source>
        <translation>Vitesse de simulation</translation>
    </message>
    <message>
        <source>Viewing Controls</source>
        <translation>Réglages de la vue</translation>
    </message>
    <message>
        <source>Rotate Around X-Axis</source>
        <translation>Rotation autour de l&apos;axe X</translation>
    </message>
    <message>
        <source>Rotate Around Y-Axis</source>
        <translation>Rotation autour de l&apos;axe Y</translation>
    </message>
    <message>
        <source>Rotate Around Z-Axis</source>
        <translation>Rotation autour de l&apos;axe Z</translation>
    </message>
    <message>
        <source>Adjust Size ---&gt;</source>
        <extracomment>Caption left of the size slider; the arrow points at it</extracomment>
        <translation>Régler la taille ---&gt;</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Vue initiale</translation>
    </message>
    <message>
        <source>Graph Key</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Reference Signals</source>
        <translation>Signaux de référence</translation>
    </message>
    <message>
        <source>Perceptual Signals</source>
        <translation>Signaux perçus</translation>
    </message>
    <message>
        <source>Environmental Variables</source>
        <translation>Variables d&apos;environnement</translation>
    </message>
    <message>
        <source>Signal Reference Pattern</source>
        <translation>Motif des références</translation>
    </message>
    <message>
        <source>Lissajous Pattern</source>
        <translation>Figure de Lissajous</translation>
    </message>
    <message>
        <source>Cross Axes</source>
        <translation>Axes croisés</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>À la souris</translation>
    </message>
    <message>
        <source>Mouse-Operated Reference Controls</source>
        <translation>Références réglées à la souris</translation>
    </message>
    <message>
        <source>Random Input Weights</source>
        <translation>Poids d&apos;entrée aléatoires</translation>
    </message>
    <message>
        <source>Get New Weights</source>
        <translation>Nouveaux poids</translation>
    </message>
    <message>
        <source>Set Determinant Range</source>
        <translation>Plage du déterminant</translation>
    </message>
    <message>
        <source>RMS Error</source>
        <translation>Erreur RMS</translation>
    </message>
    <message>
        <source>Reorganizations</source>
        <translation>Réorganisations</translation>
    </message>
    <message>
        <source>Reorganization Mode</source>
        <translation>Mode de réorganisation</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>button: pause the simulation</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>button: continue the paused simulation</comment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: the program&apos;s buttons</comment>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button: end the program</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>simulation speed</comment>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <comment>simulation speed</comment>
        <translation>Lente</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <comment>slider: the reference on the X axis</comment>
        <translation>Axe X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <comment>slider: the reference on the Y axis</comment>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <comment>slider: the reference on the Z axis</comment>
        <translation>Axe Z</translation>
    </message>
    <message>
        <source>Weights</source>
        <comment>group box: the weights table and its controls</comment>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Weights</source>
        <comment>radio group: which weights the table shows</comment>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>radio button: show the input weights</comment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Reorg</source>
        <comment>radio button: show the reorganization weights</comment>
        <translation>Réorg.</translation>
    </message>
    <message>
        <source>Reorganization</source>
        <comment>group box: the error graph and the counters</comment>
        <translation>Réorganisation</translation>
    </message>
    <message>
        <source>Iterations</source>
        <comment>counter: cycles finished</comment>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>Local</source>
        <comment>reorganization mode</comment>
        <translation>Local</translation>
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
        <translation>Poids d&apos;entrée</translation>
    </message>
    <message>
        <source>Reorganization Weights</source>
        <extracomment>Title over the weights table&apos;s upper block of numbers, when it shows the reorganization weights</extracomment>
        <translation>Poids de réorganisation</translation>
    </message>
    <message>
        <source>System %1:</source>
        <extracomment>Row label in the weights table; the systems are numbered from 0</extracomment>
        <translation>Système %1&#xa0;:</translation>
    </message>
    <message>
        <source>Output Weights</source>
        <extracomment>Title over the weights table&apos;s lower block of numbers</extracomment>
        <translation>Poids de sortie</translation>
    </message>
    <message>
        <source>Determinant = %1</source>
        <extracomment>The determinant of the input weights, over the weights table</extracomment>
        <translation>Déterminant = %1</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Demo %1  %2</source>
        <extracomment>an item of the launcher&apos;s list: the book&apos;s chapter and section (%1, such as 2-1), then the program&apos;s name (%2, not translated)</extracomment>
        <translation>Démo %1  %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file but a device or a pipe.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un fichier mais un périphérique ou un tube.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a Corvale set-up: it names no program (a line &quot;program = &lt;name&gt;&quot;).</source>
        <translation>%1 n&apos;est pas une configuration Corvale&#xa0;: elle ne nomme aucun programme (une ligne «&#xa0;program = &lt;name&gt;&#xa0;»).</translation>
    </message>
    <message>
        <source>%1 is a set-up of &quot;%2&quot;, which is not one of the demonstrations.</source>
        <translation>%1 est une configuration de «&#xa0;%2&#xa0;», qui n&apos;est pas l&apos;une des démonstrations.</translation>
    </message>
    <message>
        <source>%1 is a set-up of %2, but %2 cannot be found.</source>
        <translation>%1 est une configuration de %2, mais %2 est introuvable.</translation>
    </message>
    <message>
        <source>Cannot start %1 (%2).</source>
        <extracomment>%1 the program, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de lancer %1 (%2).</translation>
    </message>
    <message>
        <source>Lists the Corvale demonstrations and starts the one chosen; with a set-up file, starts the demonstration the file was made for and opens it there.</source>
        <translation>Liste les démonstrations Corvale et lance celle choisie&#xa0;; avec un fichier de configuration, lance la démonstration pour laquelle le fichier a été créé et l&apos;y ouvre.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>--help: the name of the command line&apos;s one argument</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A set-up (.corvale) or recording (.corvale-recording) to open.</source>
        <translation>Une configuration (.corvale) ou un enregistrement (.corvale-recording) à ouvrir.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>--help: the argument on the usage line (the brackets: it may be left out)</extracomment>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>One set-up file at most.</source>
        <translation>Un seul fichier de configuration au plus.</translation>
    </message>
    <message>
        <source>Corvale Demonstrations</source>
        <translation>Démonstrations Corvale</translation>
    </message>
</context>
<context>
    <name>menu::TMainForm</name>
    <message>
        <source>Corvale Demonstrations</source>
        <translation>Démonstrations Corvale</translation>
    </message>
    <message>
        <source>Selection</source>
        <extracomment>title of the group box listing the demonstrations</extracomment>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Run Selected Demo</source>
        <translation>Lancer la démo choisie</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>button: ends the launcher</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Up, Down in the list: choose a demonstration</source>
        <translation>Haut, Bas dans la liste&#xa0;: choisir une démonstration</translation>
    </message>
    <message>
        <source>Enter in the list: run the selected demonstration</source>
        <translation>Entrée dans la liste&#xa0;: lancer la démonstration choisie</translation>
    </message>
    <message>
        <source>Enter on Run Selected Demo or Exit: press it</source>
        <translation>Entrée sur Lancer la démo choisie ou Quitter&#xa0;: appuyer sur ce bouton</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, 200 %)</source>
        <translation>Ctrl+Plus, Ctrl+Moins, Ctrl+0&#xa0;: caractères plus grands, plus petits, taille d&apos;origine (100, 125, 150, 200&#xa0;%)</translation>
    </message>
    <message>
        <source>F11: full screen (F11 or Escape leaves it)</source>
        <translation>F11&#xa0;: plein écran (F11 ou Échap pour en sortir)</translation>
    </message>
    <message>
        <source>Menu key or right click: these in a menu</source>
        <translation>Touche Menu ou clic droit&#xa0;: ces commandes dans un menu</translation>
    </message>
    <message>
        <source>Lettering size</source>
        <translation>Taille des caractères</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a lettering size in the menu: a percentage of the designed size</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Larger lettering</source>
        <translation>Caractères plus grands</translation>
    </message>
    <message>
        <source>Smaller lettering</source>
        <translation>Caractères plus petits</translation>
    </message>
    <message>
        <source>Designed lettering</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Cannot find %1</source>
        <translation>Impossible de trouver %1</translation>
    </message>
    <message>
        <source>Cannot start %1 (%2)</source>
        <translation>Impossible de lancer %1 (%2)</translation>
    </message>
</context>
<context>
    <name>morrowfen</name>
    <message>
        <source>System-Environment Boundary</source>
        <extracomment>Painted on the dashed line between the control system (above) and its environment (below) in the block diagram.</extracomment>
        <translation>Frontière système-environnement</translation>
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
        <translation>Signal de référence</translation>
    </message>
    <message>
        <source>Perceptual Signal</source>
        <extracomment>The strip chart&apos;s legend: a signal the chart can plot.</extracomment>
        <translation>Signal perçu</translation>
    </message>
    <message>
        <source>Error Signal</source>
        <extracomment>The strip chart&apos;s legend: a signal the chart can plot.</extracomment>
        <translation>Signal d&apos;erreur</translation>
    </message>
    <message>
        <source>Input</source>
        <extracomment>The strip chart&apos;s legend: the input quantity.</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Output</source>
        <extracomment>The strip chart&apos;s legend: the output quantity.</extracomment>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>The strip chart&apos;s legend: the feedback quantity.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <extracomment>The strip chart&apos;s legend: the disturbance.</extracomment>
        <translation>Perturbation</translation>
    </message>
</context>
<context>
    <name>morrowfen::TMainForm</name>
    <message>
        <source>Click in white boxes to check or uncheck.</source>
        <translation>Cliquez dans les cases blanches pour cocher ou décocher.</translation>
    </message>
    <message>
        <source>Live diagram of the control loop</source>
        <translation>Schéma animé de la boucle de régulation</translation>
    </message>
    <message>
        <source>Graph of the loop&apos;s signals</source>
        <translation>Graphique des signaux de la boucle</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The loop&apos;s state in the diagram&apos;s description.</extracomment>
        <translation>en pause</translation>
    </message>
    <message>
        <source>normal speed</source>
        <translation>vitesse normale</translation>
    </message>
    <message>
        <source>slow speed</source>
        <translation>vitesse lente</translation>
    </message>
    <message>
        <source>One control loop, %1. Reference %2, perception %3, error %4, output %5, feedback %6, input %7, disturbance %8.</source>
        <extracomment>A screen reader&apos;s description of the block diagram: %1 the loop&apos;s state, then each signal&apos;s value.</extracomment>
        <translation>Une boucle de régulation, %1. Référence %2, perception %3, erreur %4, sortie %5, retour %6, entrée %7, perturbation %8.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A plotted signal in the graph&apos;s description: its name (%1), its value (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>no signal</source>
        <extracomment>The graph&apos;s description when it plots no signal.</extracomment>
        <translation>aucun signal</translation>
    </message>
    <message>
        <source>Signals over time, newest on the right, %1 pixels per unit: %2.</source>
        <extracomment>A screen reader&apos;s description of the strip chart: %1 its scale, %2 the plotted signals with their values.</extracomment>
        <translation>Signaux au cours du temps, les plus récents à droite, %1 pixels par unité&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Up, Down in Variables to Plot: previous, next signal</source>
        <translation>Haut, Bas dans Variables à tracer&#xa0;: signal précédent, suivant</translation>
    </message>
    <message>
        <source>Space in Variables to Plot: plot the signal or stop plotting it</source>
        <translation>Espace dans Variables à tracer&#xa0;: tracer le signal ou cesser de le tracer</translation>
    </message>
    <message>
        <source>Up, Down on Amplitude: larger, smaller traces</source>
        <translation>Haut, Bas sur Amplitude&#xa0;: courbes plus grandes, plus petites</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>What a screen reader says of a slider that sets a time: its value in seconds.</extracomment>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 pixels per unit</source>
        <extracomment>What a screen reader says of the Amplitude slider: the graph&apos;s scale.</extracomment>
        <translation>%1 pixels par unité</translation>
    </message>
    <message>
        <source>Reference Signal</source>
        <translation>Signal de référence</translation>
    </message>
    <message>
        <source>Reference Signal value</source>
        <translation>Valeur du signal de référence</translation>
    </message>
    <message>
        <source>Perceptual Signal</source>
        <translation>Signal perçu</translation>
    </message>
    <message>
        <source>Error Signal</source>
        <translation>Signal d&apos;erreur</translation>
    </message>
    <message>
        <source>Input Gain Factor</source>
        <translation>Gain d&apos;entrée</translation>
    </message>
    <message>
        <source>Input Gain Factor value</source>
        <translation>Valeur du gain d&apos;entrée</translation>
    </message>
    <message>
        <source>Input Delay, Sec</source>
        <translation>Retard d&apos;entrée, s</translation>
    </message>
    <message>
        <source>Input Delay value</source>
        <translation>Valeur du retard d&apos;entrée</translation>
    </message>
    <message>
        <source>Output Gain Factor</source>
        <translation>Gain de sortie</translation>
    </message>
    <message>
        <source>Output Gain Factor value</source>
        <translation>Valeur du gain de sortie</translation>
    </message>
    <message>
        <source>Time Constant, Sec</source>
        <translation>Const. de temps, s</translation>
    </message>
    <message>
        <source>Time Constant value</source>
        <translation>Valeur de la constante de temps</translation>
    </message>
    <message>
        <source>Feedback Gain</source>
        <translation>Gain de retour</translation>
    </message>
    <message>
        <source>Feedback Gain value</source>
        <translation>Valeur du gain de retour</translation>
    </message>
    <message>
        <source>Input Quantity</source>
        <translation>Variable d&apos;entrée</translation>
    </message>
    <message>
        <source>Output Quantity</source>
        <translation>Variable de sortie</translation>
    </message>
    <message>
        <source>Feedback Quantity</source>
        <translation>Variable de retour</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <translation>Perturbation</translation>
    </message>
    <message>
        <source>Disturbance value</source>
        <translation>Valeur de la perturbation</translation>
    </message>
    <message>
        <source>Plot %1</source>
        <extracomment>What a screen reader says of a check box in the legend: plot this signal.</extracomment>
        <translation>Tracer %1</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <extracomment>The slider of the strip chart&apos;s vertical scale (its caption and name).</extracomment>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Variables to Plot</source>
        <translation>Variables à tracer</translation>
    </message>
    <message>
        <source>Morrowfen Diagram</source>
        <extracomment>The window&apos;s title; Morrowfen is the program&apos;s name and stays as it is.</extracomment>
        <translation>Schéma Morrowfen</translation>
    </message>
    <message>
        <source>Morrowfen Demonstration</source>
        <extracomment>The About box&apos;s title; Morrowfen is the program&apos;s name.</extracomment>
        <translation>Démonstration Morrowfen</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>button: let the paused loop go on</comment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>button: pause the loop</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1, automatic disturbance</source>
        <extracomment>The loop&apos;s state (paused, normal speed or slow speed), then that the disturbance runs by itself.</extracomment>
        <translation>%1, perturbation automatique</translation>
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
        <translation>Masquer courbes</translation>
    </message>
    <message>
        <source>Graphs On</source>
        <comment>button: show the strip chart</comment>
        <translation>Afficher courbes</translation>
    </message>
    <message>
        <source>Controls</source>
        <comment>group box of the window&apos;s controls</comment>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>radio group: how fast the loop runs</comment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>radio button: the loop at normal speed</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Slow (1/10)</source>
        <comment>radio button: the loop at a tenth of its speed</comment>
        <translation>Lente (1/10)</translation>
    </message>
    <message>
        <source>Parameter Slides</source>
        <comment>radio group: the sliders of the loop&apos;s parameters</comment>
        <translation>Curseurs des paramètres</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>radio button: show the parameter sliders</comment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>radio button: hide the parameter sliders</comment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>group box of the loop&apos;s buttons</comment>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>button: start the loop again from rest</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: About and Exit</comment>
        <translation>Programme</translation>
    </message>
    <message>
        <source>About ...</source>
        <comment>button: open the About box</comment>
        <translation>À propos ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button: end the program</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Block Diagram</source>
        <comment>group box of the live diagram</comment>
        <translation>Schéma-bloc</translation>
    </message>
    <message>
        <source>Comparator</source>
        <comment>block diagram: the block that subtracts perception from reference</comment>
        <translation>Comparateur</translation>
    </message>
    <message>
        <source>Input Function</source>
        <comment>block diagram: a block</comment>
        <translation>Fonction d&apos;entrée</translation>
    </message>
    <message>
        <source>Output Function</source>
        <comment>block diagram: a block</comment>
        <translation>Fonction de sortie</translation>
    </message>
    <message>
        <source>Feedback Function</source>
        <comment>block diagram: a block</comment>
        <translation>Fonction de retour</translation>
    </message>
    <message>
        <source>Auto Disturbance</source>
        <comment>radio group: the disturbance runs by itself</comment>
        <translation>Perturbation auto</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>radio button: the disturbance follows its slider</comment>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <comment>radio button: the disturbance runs by itself</comment>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Graph Display</source>
        <comment>group box of the strip chart</comment>
        <translation>Affichage des courbes</translation>
    </message>
    <message>
        <source>Graph Controls</source>
        <comment>group box of the strip chart&apos;s controls</comment>
        <translation>Réglages des courbes</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>Tab, Shift+Tab: next, previous control</source>
        <translation>Tab, Maj+Tab&#xa0;: commande suivante, précédente</translation>
    </message>
    <message>
        <source>Arrow keys: move a slider or choose in a group</source>
        <translation>Flèches&#xa0;: déplacer un curseur ou choisir dans un groupe</translation>
    </message>
    <message>
        <source>Page Up, Page Down: move a slider in larger steps</source>
        <translation>Pg préc, Pg suiv&#xa0;: déplacer un curseur par grands pas</translation>
    </message>
    <message>
        <source>Space, Enter: press the focused button</source>
        <translation>Espace, Entrée&#xa0;: appuyer sur le bouton qui a le focus</translation>
    </message>
    <message>
        <source>Alt+underlined letter: go to that control</source>
        <translation>Alt+lettre soulignée&#xa0;: aller à cette commande</translation>
    </message>
    <message>
        <source>F1: this list</source>
        <translation>F1&#xa0;: cette liste</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>1/%1 speed</source>
        <translation>Vitesse 1/%1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step one tick</source>
        <translation>Avancer d&apos;un pas</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Reset everything</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Copy window</source>
        <translation>Copier la fenêtre</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Save window...</source>
        <translation>Enregistrer la fenêtre...</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>Exporter les données...</translation>
    </message>
    <message>
        <source>Open set-up...</source>
        <translation>Ouvrir une configuration...</translation>
    </message>
    <message>
        <source>Save set-up...</source>
        <translation>Enregistrer la configuration...</translation>
    </message>
    <message>
        <source>Lettering size</source>
        <translation>Taille des caractères</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Larger lettering</source>
        <translation>Caractères plus grands</translation>
    </message>
    <message>
        <source>Smaller lettering</source>
        <translation>Caractères plus petits</translation>
    </message>
    <message>
        <source>Designed lettering</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Lettering %1 %</source>
        <translation>Caractères %1&#xa0;%</translation>
    </message>
    <message>
        <source>P or Pause: pause or resume the simulation</source>
        <translation>P ou Pause&#xa0;: mettre en pause ou reprendre la simulation</translation>
    </message>
    <message>
        <source>N: one tick forward while paused</source>
        <translation>N&#xa0;: un pas en avant pendant la pause</translation>
    </message>
    <message>
        <source>Minus, Plus: slower, faster (real time, 1/2, 1/4, 1/10 speed)</source>
        <translation>Moins, Plus&#xa0;: plus lent, plus rapide (temps réel, vitesse 1/2, 1/4, 1/10)</translation>
    </message>
    <message>
        <source>Ctrl+R: reset everything to the start</source>
        <translation>Ctrl+R&#xa0;: tout réinitialiser au départ</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+Shift+C: copy the picture, the whole window</source>
        <translation>Ctrl+C, Ctrl+Maj+C&#xa0;: copier l&apos;image, toute la fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+S, Ctrl+Shift+S: save the picture, the whole window as PNG</source>
        <translation>Ctrl+S, Ctrl+Maj+S&#xa0;: enregistrer l&apos;image, toute la fenêtre en PNG</translation>
    </message>
    <message>
        <source>Ctrl+E: export the data as CSV</source>
        <translation>Ctrl+E&#xa0;: exporter les données en CSV</translation>
    </message>
    <message>
        <source>Ctrl+O, Ctrl+Alt+S: open a set-up, save this one (every control, seed, speed)</source>
        <translation>Ctrl+O, Ctrl+Alt+S&#xa0;: ouvrir une configuration, enregistrer celle-ci (toutes les commandes, graine, vitesse)</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, 200 %)</source>
        <translation>Ctrl+Plus, Ctrl+Moins, Ctrl+0&#xa0;: caractères plus grands, plus petits, taille d&apos;origine (100, 125, 150, 200&#xa0;%)</translation>
    </message>
    <message>
        <source>F11: full screen (F11 or Escape leaves it)</source>
        <translation>F11&#xa0;: plein écran (F11 ou Échap pour en sortir)</translation>
    </message>
    <message>
        <source>Menu key or right click: all of these in a menu</source>
        <translation>Touche Menu ou clic droit&#xa0;: toutes ces commandes dans un menu</translation>
    </message>
    <message>
        <source>Paused, %1</source>
        <translation>En pause, %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Running at real time</source>
        <translation>En marche en temps réel</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Image copiée</translation>
    </message>
    <message>
        <source>Window copied</source>
        <translation>Fenêtre copiée</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Save the window</source>
        <translation>Enregistrer la fenêtre</translation>
    </message>
    <message>
        <source>Export the data</source>
        <translation>Exporter les données</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>l&apos;image n&apos;a pas pu être convertie en PNG</translation>
    </message>
    <message>
        <source>Open a set-up or a recording</source>
        <translation>Ouvrir une configuration ou un enregistrement</translation>
    </message>
    <message>
        <source>Save the set-up</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Set-up not opened</source>
        <translation>Configuration non ouverte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a set-up %2 can open. Nothing was changed.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une configuration que %2 peut ouvrir. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 cannot replay recordings.</source>
        <translation>%1 ne peut pas rejouer les enregistrements.</translation>
    </message>
    <message>
        <source>Replaying %1</source>
        <translation>Relecture de %1</translation>
    </message>
    <message>
        <source>Set-up %1 opened</source>
        <translation>Configuration %1 ouverte</translation>
    </message>
    <message>
        <source>Replay finished: the model ended as recorded</source>
        <translation>Relecture terminée&#xa0;: le modèle a fini comme lors de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Replay differs</source>
        <translation>La relecture diffère</translation>
    </message>
    <message>
        <source>The replay did not end in the state the recording ended in. The file was changed after it was saved, or another version of %1 made it.</source>
        <translation>La relecture ne s&apos;est pas terminée dans l&apos;état où l&apos;enregistrement s&apos;était terminé. Le fichier a été modifié après son enregistrement, ou une autre version de %1 l&apos;a créé.</translation>
    </message>
    <message>
        <source>%1, a demonstration of negative-feedback control.</source>
        <translation>%1, une démonstration de la régulation par rétroaction négative.</translation>
    </message>
    <message>
        <source>set-up</source>
        <translation>configuration</translation>
    </message>
    <message>
        <source>A set-up (.corvale) or a recording to replay (.corvale-recording) to open at start.</source>
        <translation>Une configuration (.corvale) ou un enregistrement à rejouer (.corvale-recording) à ouvrir au démarrage.</translation>
    </message>
    <message>
        <source>[set-up]</source>
        <translation>[configuration]</translation>
    </message>
    <message>
        <source>%1: one set-up at most.</source>
        <translation>%1&#xa0;: une seule configuration au plus.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.
A file already there was left as it was.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être enregistré&#xa0;: %2.
Un fichier déjà présent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Corvale set-ups (*.corvale);;All files (*)</source>
        <translation>Configurations Corvale (*.corvale);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Corvale set-ups and recordings (*.corvale *.corvale-recording);;All files (*)</source>
        <translation>Configurations et enregistrements Corvale (*.corvale *.corvale-recording);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Corvale recordings (*.corvale-recording);;All files (*)</source>
        <translation>Enregistrements Corvale (*.corvale-recording);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is larger than %1 kB; a set-up is a few hundred bytes.</source>
        <translation>Le fichier dépasse %1 ko&#xa0;; une configuration ne fait que quelques centaines d&apos;octets.</translation>
    </message>
    <message>
        <source>Line %1 is not text: the file holds bytes no set-up has.</source>
        <translation>La ligne %1 n&apos;est pas du texte&#xa0;: le fichier contient des octets qu&apos;aucune configuration ne contient.</translation>
    </message>
    <message>
        <source>Line %1: a set-up starts with &quot;corvale-setup = %2&quot;.</source>
        <translation>Ligne %1&#xa0;: une configuration commence par «&#xa0;corvale-setup = %2&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: the set-up has format version %2, and this program reads version %3. A newer Corvale wrote it.</source>
        <translation>Ligne %1&#xa0;: la configuration est au format version %2, et ce programme lit la version %3. Une version plus récente de Corvale l&apos;a écrite.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a format version.</source>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une version de format.</translation>
    </message>
    <message>
        <source>Line %1: expected &quot;key = value&quot; or &quot;end&quot;.</source>
        <translation>Ligne %1&#xa0;: «&#xa0;key = value&#xa0;» ou «&#xa0;end&#xa0;» attendu.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a key (letters, digits and &apos;-&apos; only).</source>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une clé (lettres, chiffres et &apos;-&apos; seulement).</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; has no value.</source>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;a pas de valeur.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is given twice.</source>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;» est donné deux fois.</translation>
    </message>
    <message>
        <source>Line %1: this is a set-up of %2, not of %3.</source>
        <translation>Ligne %1&#xa0;: ceci est une configuration de %2, pas de %3.</translation>
    </message>
    <message>
        <source>Line %1: the seed must be a whole number from 0 to 4294967295, not &quot;%2&quot;.</source>
        <translation>Ligne %1&#xa0;: la graine doit être un nombre entier de 0 à 4294967295, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: the speed must be 1, 1/2, 1/4 or 1/10, not &quot;%2&quot;.</source>
        <translation>Ligne %1&#xa0;: la vitesse doit être 1, 1/2, 1/4 ou 1/10, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: paused must be yes or no, not &quot;%2&quot;.</source>
        <translation>Ligne %1&#xa0;: paused doit valoir yes ou no, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: the set-up ends without giving &quot;%2&quot;.</source>
        <translation>Ligne %1&#xa0;: la configuration se termine sans donner «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The file stops at line %1 without its &quot;end&quot; line: it was cut short.</source>
        <translation>Le fichier s&apos;arrête à la ligne %1 sans sa ligne «&#xa0;end&#xa0;»&#xa0;: il a été tronqué.</translation>
    </message>
    <message>
        <source>Line %1: nothing may follow &quot;end&quot;.</source>
        <translation>Ligne %1&#xa0;: rien ne peut suivre «&#xa0;end&#xa0;».</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; no recording is that long.</source>
        <translation>Le fichier dépasse %1 Mo&#xa0;; aucun enregistrement n&apos;est aussi long.</translation>
    </message>
    <message>
        <source>Line %1: after its set-up a recording goes on with &quot;recording = %2&quot;.</source>
        <translation>Ligne %1&#xa0;: après sa configuration, un enregistrement se poursuit par «&#xa0;recording = %2&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; comes before any &quot;at = TICK&quot; line.</source>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;» vient avant toute ligne «&#xa0;at = TICK&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: a tick must be a whole number from 0 on, not &quot;%2&quot;.</source>
        <translation>Ligne %1&#xa0;: un pas doit être un nombre entier à partir de 0, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: tick %2 is past the longest recording, %3 ticks.</source>
        <translation>Ligne %1&#xa0;: le pas %2 dépasse l&apos;enregistrement le plus long, %3 pas.</translation>
    </message>
    <message>
        <source>Line %1: tick %2 comes before the tick of the line above it: the recording is out of order.</source>
        <translation>Ligne %1&#xa0;: le pas %2 vient avant le pas de la ligne précédente&#xa0;: l&apos;enregistrement n&apos;est pas dans l&apos;ordre.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a recorded input (restart, input.NAME, ask.NAME or control.NAME).</source>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une entrée enregistrée (restart, input.NAME, ask.NAME ou control.NAME).</translation>
    </message>
    <message>
        <source>Line %1: a recording begins with &quot;at = 0&quot; and its &quot;restart&quot;.</source>
        <translation>Ligne %1&#xa0;: un enregistrement commence par «&#xa0;at = 0&#xa0;» et son «&#xa0;restart&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: the check value must be 16 hexadecimal digits, not &quot;%2&quot;.</source>
        <translation>Ligne %1&#xa0;: la valeur de contrôle doit compter 16 chiffres hexadécimaux, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: a recording ends with &quot;ticks&quot;, &quot;check&quot; and &quot;end&quot;, in that order.</source>
        <translation>Ligne %1&#xa0;: un enregistrement se termine par «&#xa0;ticks&#xa0;», «&#xa0;check&#xa0;» et «&#xa0;end&#xa0;», dans cet ordre.</translation>
    </message>
    <message>
        <source>Line %1: %2 has no input &quot;%3&quot; that takes &quot;%4&quot;.</source>
        <translation>Ligne %1&#xa0;: %2 n&apos;a pas d&apos;entrée «&#xa0;%3&#xa0;» qui accepte «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: %2 has no control &quot;%3&quot;.</source>
        <translation>Ligne %1&#xa0;: %2 n&apos;a pas de commande «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: the set-up ends without a value for the control &quot;%2&quot;.</source>
        <translation>Ligne %1&#xa0;: la configuration se termine sans valeur pour la commande «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; must be a number (with a point), not &quot;%3&quot;.</source>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;» doit être un nombre (avec un point décimal), pas «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: %2 is outside the range of &quot;%3&quot;, %4.</source>
        <translation>Ligne %1&#xa0;: %2 est hors de la plage de «&#xa0;%3&#xa0;», %4.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; must be one of %3, not &quot;%4&quot;.</source>
        <translation>Ligne %1&#xa0;: «&#xa0;%2&#xa0;» doit être l&apos;une des valeurs %3, pas «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>It is a folder, not a set-up file.</source>
        <translation>C&apos;est un dossier, pas un fichier de configuration.</translation>
    </message>
    <message>
        <source>It is not a file but a device or a pipe.</source>
        <translation>Ce n&apos;est pas un fichier mais un périphérique ou un tube.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Il ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>Step one tick back</source>
        <translation>Reculer d&apos;un pas</translation>
    </message>
    <message>
        <source>Go back in time...</source>
        <translation>Revenir dans le temps...</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Save recording...</source>
        <translation>Sauvegarder l&apos;enregistrement...</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Reprendre la main</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Goes back and forth over the recent past while paused; resuming goes on from the moment shown</source>
        <translation>Parcourt le passé récent pendant la pause&#xa0;; la reprise repart de l&apos;instant affiché</translation>
    </message>
    <message>
        <source>B: one tick back while paused</source>
        <translation>B&#xa0;: un pas en arrière pendant la pause</translation>
    </message>
    <message>
        <source>H: the history bar (arrows, Page Up, Page Down, Home, End go back and forth)</source>
        <translation>H&#xa0;: la barre d&apos;historique (flèches, Pg préc, Pg suiv, Début, Fin pour la parcourir)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R: start recording from a fresh start, or stop</source>
        <translation>Ctrl+Maj+R&#xa0;: démarrer l&apos;enregistrement depuis un nouveau départ, ou l&apos;arrêter</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R: save the recording</source>
        <translation>Ctrl+Alt+R&#xa0;: sauvegarder l&apos;enregistrement</translation>
    </message>
    <message>
        <source>T: take over from a replay and go on live</source>
        <translation>T&#xa0;: reprendre la main sur une relecture et continuer en direct</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>Recording from a fresh start</source>
        <translation>Enregistrement depuis un nouveau départ</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Sauvegarder l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Replay stopped: going on live from here</source>
        <translation>Relecture arrêtée&#xa0;: suite en direct à partir d&apos;ici</translation>
    </message>
    <message>
        <source>Replay %1 of %2 s</source>
        <translation>Relecture %1 s sur %2</translation>
    </message>
    <message>
        <source>Replay ended as recorded</source>
        <translation>Relecture terminée comme lors de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>%1 s back: resuming drops what came after</source>
        <translation>%1 s en arrière&#xa0;: la reprise abandonne ce qui a suivi</translation>
    </message>
    <message>
        <source>%1 s back of %2 s kept</source>
        <translation>%1 s en arrière sur %2 s conservées</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The language to speak (de, es, fr, pt_BR, zh_CN, en), in place of the desktop&apos;s.</source>
        <translation>La langue à utiliser (de, es, fr, pt_BR, zh_CN, en), à la place de celle du bureau.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
</context>
<context>
    <name>shell::TAboutBox</name>
    <message>
        <source>Corvale: interactive demonstrations of
negative-feedback control, written to
accompany the textbook.</source>
        <extracomment>The About box&apos;s credits, three lines of about 40 characters.</extracomment>
        <translation>Corvale&#xa0;: démonstrations interactives
de la régulation par rétroaction
négative, conçues pour le manuel.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programme&#xa0;:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
</context>
<context>
    <name>shell::TInstructForm</name>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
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
        <translation>Le bras tendu vers la cible. Main en %1&#xa0;; cible en %2&#xa0;; distance %3.</translation>
    </message>
    <message>
        <source>View turned %1 about the vertical axis and %2 about the horizontal axis.</source>
        <translation>Vue tournée de %1 autour de l&apos;axe vertical et de %2 autour de l&apos;axe horizontal.</translation>
    </message>
    <message>
        <source>Target X %1, Y %2. Arrow keys move it as a drag does, Shift in larger steps.</source>
        <translation>Cible X %1, Y %2. Les flèches la déplacent comme un glissement, Maj par grands pas.</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <extracomment>An angle spoken by a screen reader, with one decimal.</extracomment>
        <translation>%1 degrés</translation>
    </message>
    <message>
        <source>%1 units</source>
        <extracomment>A length spoken by a screen reader, in the arm&apos;s units of length.</extracomment>
        <translation>%1 unités</translation>
    </message>
</context>
<context>
    <name>zolkin::TMainForm</name>
    <message>
        <source>Zolkin Demonstration</source>
        <translation>Démonstration Zolkin</translation>
    </message>
    <message>
        <source>Rotate View About Horizontal Axis</source>
        <extracomment>Caption drawn turned upwards beside the slider that tilts the view.</extracomment>
        <translation>Tourner la vue autour de l&apos;axe horizontal</translation>
    </message>
    <message>
        <source>Arrow keys on the target area: move the target as a drag does</source>
        <translation>Flèches sur la zone de la cible&#xa0;: déplacer la cible comme un glissement</translation>
    </message>
    <message>
        <source>Shift+arrow keys on the target area: move the target in larger steps</source>
        <translation>Maj+flèches sur la zone de la cible&#xa0;: déplacer la cible par grands pas</translation>
    </message>
    <message>
        <source>Hand Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Tangage main R</translation>
    </message>
    <message>
        <source>Hand Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Tangage main</translation>
    </message>
    <message>
        <source>Hand Roll R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Roulis main R</translation>
    </message>
    <message>
        <source>Hand Roll</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Roulis main</translation>
    </message>
    <message>
        <source>Hand Yaw R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Lacet main R</translation>
    </message>
    <message>
        <source>Hand Yaw</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Lacet main</translation>
    </message>
    <message>
        <source>Wrist Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Tangage poignet R</translation>
    </message>
    <message>
        <source>Wrist Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Tangage poignet</translation>
    </message>
    <message>
        <source>Elbow Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Tangage coude R</translation>
    </message>
    <message>
        <source>Elbow Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Tangage coude</translation>
    </message>
    <message>
        <source>Shoulder Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Tangage épaule R</translation>
    </message>
    <message>
        <source>Shoulder Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Tangage épaule</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <extracomment>A diagnostic label: an angle&apos;s name (padded by the program) and its value in degrees.</extracomment>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Hand Pitch</source>
        <comment>screen-reader name of a slider</comment>
        <translation>Tangage de la main</translation>
    </message>
    <message>
        <source>Hand Yaw</source>
        <comment>screen-reader name of a slider</comment>
        <translation>Lacet de la main</translation>
    </message>
    <message>
        <source>Hand Roll</source>
        <comment>screen-reader name of a slider</comment>
        <translation>Roulis de la main</translation>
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
        <translation>Cible X et Y</translation>
    </message>
    <message>
        <source>Arm and target</source>
        <comment>screen-reader name of the arm picture</comment>
        <translation>Bras et cible</translation>
    </message>
    <message>
        <source>View angles</source>
        <comment>screen-reader name of the strip beside the picture</comment>
        <translation>Angles de vue</translation>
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
        <translation>Démo Zolkin</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <comment>group box: the left column</comment>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: About and Exit</comment>
        <translation>Programme</translation>
    </message>
    <message>
        <source>About . . .</source>
        <translation>À propos . . .</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Gain Settings</source>
        <translation>Réglage des gains</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <comment>button: the gains back to their defaults</comment>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Target Position Controls</source>
        <translation>Position de la cible</translation>
    </message>
    <message>
        <source>Target X and Y (Drag)</source>
        <comment>caption of the area dragged to move the target</comment>
        <translation>Cible X et Y (glisser)</translation>
    </message>
    <message>
        <source>Target Z</source>
        <comment>slider caption: the target&apos;s distance along Z</comment>
        <translation>Cible Z</translation>
    </message>
    <message>
        <source>Display Panel</source>
        <translation>Panneau d&apos;affichage</translation>
    </message>
    <message>
        <source>Rotate View About Vertical Axis</source>
        <comment>caption under the slider that turns the view</comment>
        <translation>Tourner la vue autour de l&apos;axe vertical</translation>
    </message>
    <message>
        <source>Arm Controls</source>
        <translation>Commandes du bras</translation>
    </message>
    <message>
        <source>Hand</source>
        <comment>group box: the hand&apos;s three sliders</comment>
        <translation>Main</translation>
    </message>
    <message>
        <source>Pitch</source>
        <comment>slider caption: the hand&apos;s pitch</comment>
        <translation>Tangage</translation>
    </message>
    <message>
        <source>Yaw</source>
        <comment>slider caption: the hand&apos;s yaw</comment>
        <translation>Lacet</translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>slider caption: the hand&apos;s roll</comment>
        <translation>Roulis</translation>
    </message>
    <message>
        <source>Arm</source>
        <comment>group box: the shoulder slider</comment>
        <translation>Bras</translation>
    </message>
    <message>
        <source>Shoulder Roll</source>
        <comment>slider caption: the shoulder&apos;s roll</comment>
        <translation>Roulis de l&apos;épaule</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ardenwick::TMainForm</name>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plotting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Pad slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run time in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started, recording begins in %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording, %1 of 60 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice; the last run&apos;s controlled characteristic: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice; the last run showed no controlled characteristic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Position %2 (-1000 to 1000), axis orientation %3 (-1000 to 1000), shape %4 (-800 to 800); Control Pad %5 (-600 to 600).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 graph: empty while a run records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 graph: empty until a run is recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 graph of the last run: the characteristic in black, its disturbance in green, the Control Pad in red. %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Highlighted yellow: the controlled characteristic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis result: no characteristic was controlled; none is highlighted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis result: the controlled characteristic is %1, highlighted yellow (Disturbance vs Mouse %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down on the Control Pad: move it %1 units; hold to keep it moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up, Page Down on the Control Pad: move it %1 units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home, End on the Control Pad: to its top (-600), its bottom (600)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: a run begins and the focus goes to the Control Pad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ardenwick::TModelingForm</name>
    <message>
        <source>Model display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gain %1 per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 disturbance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no characteristic chosen, the last curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual mouse in red, model mouse in lime, their error in black, over the run; model of %1, gain %2 per second, reference %3; RMS error %4 % of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down in Gain X 10 or Reference: one step more, less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up, Page Down in Gain X 10 or Reference: ten steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys in Characteristic: another characteristic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape: close the window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::TMainForm</name>
    <message>
        <source>Turn &amp;Control OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Control ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Force OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Force ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Turn &amp;Control OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cart and pendulum with the reference line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 steps, %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 degrees left of upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 degrees right of upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cart at %1 m, pendulum %2, bob at %3 m; reference %4 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Control off: nothing balances the pendulum, and the red reference line stays at %1 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> A steady push of 1 N to the right on the bob.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> An impulse pushes the bob to the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positions over time, drawn up to column %1 of %2: bob position reference %3 m in red, bob position %4 m in green, cart position %5 m in blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left, Right on the pendulum picture: move the reference line 5 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Left, Shift+Right on the pendulum picture: move it 50 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home on the pendulum picture: the reference line to the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down in Impulse Length: 100 steps longer, shorter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+C, Alt+F, Alt+I: control, steady force, impulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+R, Alt+X: reset, exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dravik Demonstration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Change Bob Position Reference, Drag Red Reference Line Using Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position as a Function of Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulse Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deliver &amp;Impulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bob Position Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bob Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cart Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenwold::TMainForm</name>
    <message>
        <source>Target %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of the load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time plot of the step response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bode plot, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mass on a spring and a damper, pushed by the controller&apos;s force. Load mass %1, spring %2, damping %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty: no run yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target steps to %1 at %2 seconds; %3 seconds shown. Position (red) peaks at %4; at the end position %5, velocity %6, force %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty axes: not measured yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1 radians per second, ratio %2 and phase %3 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force over position error: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left, Right on a gain or load slider: one step down, up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down on Adjust Ref. Pos.: target 5 higher, lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up, Page Down on Adjust Ref. Pos.: target 50 higher, lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space on Update Bode Plots: measure the three loads (the window waits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Ref. Pos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target position value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>galdony::TMainForm</name>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System %1 (%2): reference %3, perception %4, error %5, output %6, disturbance %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environmental variables: EV 1 %1, EV 2 %2, EV 3 %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left, Right on a Reference or Disturbance slider: change it by 0.01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up, Page Down on such a slider: change it by 0.10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home, End on such a slider: -9.99, +9.99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space on Change: new random weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galdony Demonstration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live-Block Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disturbance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference signal R%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perceptual signal P%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error signal E%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input quantity Qi of system %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output quantity Qo of system %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disturbance signal D%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environmental variable EV %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input weight of system %1 for EV %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output weight of system %1 for EV %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram of the three systems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::TMainForm</name>
    <message>
        <source>Determinant = %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference X-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Y-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Z-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weights table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMS error graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys on a Rotate slider: turn the view one degree, Page Up, Page Down ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys on the X-, Y-, Z-Axis sliders: move the reference (Mouse Control)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space or Enter on Pause: pause or continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvane Demonstration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewing Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Around X-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Around Y-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Around Z-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Size ---&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perceptual Signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environmental Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Reference Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lissajous Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse-Operated Reference Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Input Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get New Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Determinant Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorganization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMS Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorganizations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorganization Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>menu::TMainForm</name>
    <message>
        <source>Corvale Demonstrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Selected Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down in the list: choose a demonstration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter in the list: run the selected demonstration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter on Run Selected Demo or Exit: press it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, 200 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11: full screen (F11 or Escape leaves it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu key or right click: these in a menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettering size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger lettering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller lettering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designed lettering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morrowfen::TMainForm</name>
    <message>
        <source>Click in white boxes to check or uncheck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live diagram of the control loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph of the loop&apos;s signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, automatic disturbance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One control loop, %1. Reference %2, perception %3, error %4, output %5, feedback %6, input %7, disturbance %8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals over time, newest on the right, %1 pixels per unit: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down in Variables to Plot: previous, next signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space in Variables to Plot: plot the signal or stop plotting it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down on Amplitude: larger, smaller traces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pixels per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphs Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphs On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Signal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perceptual Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Gain Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Gain Factor value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Delay, Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Delay value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Gain Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Gain Factor value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Constant, Sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Constant value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback Gain value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disturbance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disturbance value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables to Plot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>Tab, Shift+Tab: next, previous control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys: move a slider or choose in a group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up, Page Down: move a slider in larger steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space, Enter: press the focused button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+underlined letter: go to that control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1: this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/%1 speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step one tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open set-up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save set-up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettering size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger lettering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller lettering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designed lettering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettering %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P or Pause: pause or resume the simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N: one tick forward while paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus, Plus: slower, faster (real time, 1/2, 1/4, 1/10 speed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R: reset everything to the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+Shift+C: copy the picture, the whole window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S, Ctrl+Shift+S: save the picture, the whole window as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E: export the data as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O, Ctrl+Alt+S: open a set-up, save this one (every control, seed, speed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, 200 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11: full screen (F11 or Escape leaves it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu key or right click: all of these in a menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running at real time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a set-up or a recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-up not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a set-up %2 can open. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot replay recordings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaying %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-up %1 opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay finished: the model ended as recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The replay did not end in the state the recording ended in. The file was changed after it was saved, or another version of %1 made it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a demonstration of negative-feedback control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A set-up (.corvale) or a recording to replay (.corvale-recording) to open at start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[set-up]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: one set-up at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.
A file already there was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvale set-ups (*.corvale);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvale set-ups and recordings (*.corvale *.corvale-recording);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvale recordings (*.corvale-recording);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 kB; a set-up is a few hundred bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 is not text: the file holds bytes no set-up has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: a set-up starts with &quot;corvale-setup = %2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the set-up has format version %2, and this program reads version %3. A newer Corvale wrote it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a format version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: expected &quot;key = value&quot; or &quot;end&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a key (letters, digits and &apos;-&apos; only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; has no value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: this is a set-up of %2, not of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the seed must be a whole number from 0 to 4294967295, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the speed must be 1, 1/2, 1/4 or 1/10, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: paused must be yes or no, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the set-up ends without giving &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file stops at line %1 without its &quot;end&quot; line: it was cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: nothing may follow &quot;end&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; no recording is that long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: after its set-up a recording goes on with &quot;recording = %2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; comes before any &quot;at = TICK&quot; line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: a tick must be a whole number from 0 on, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: tick %2 is past the longest recording, %3 ticks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: tick %2 comes before the tick of the line above it: the recording is out of order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a recorded input (restart, input.NAME, ask.NAME or control.NAME).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: a recording begins with &quot;at = 0&quot; and its &quot;restart&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the check value must be 16 hexadecimal digits, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: a recording ends with &quot;ticks&quot;, &quot;check&quot; and &quot;end&quot;, in that order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2 has no input &quot;%3&quot; that takes &quot;%4&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2 has no control &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the set-up ends without a value for the control &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; must be a number (with a point), not &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2 is outside the range of &quot;%3&quot;, %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; must be one of %3, not &quot;%4&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a set-up file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a file but a device or a pipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step one tick back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back in time...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save recording...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes back and forth over the recent past while paused; resuming goes on from the moment shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B: one tick back while paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H: the history bar (arrows, Page Up, Page Down, Home, End go back and forth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+R: start recording from a fresh start, or stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+R: save the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T: take over from a replay and go on live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording from a fresh start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay stopped: going on live from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay %1 of %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay ended as recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s back: resuming drops what came after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s back of %2 s kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::TAboutBox</name>
    <message>
        <source>Corvale: interactive demonstrations of
negative-feedback control, written to
accompany the textbook.</source>
        <extracomment>The About box&apos;s credits, three lines of about 40 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::TInstructForm</name>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zolkin::TMainForm</name>
    <message>
        <source>Zolkin Demonstration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate View About Horizontal Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Yaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target X and Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm and target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys on the target area: move the target as a drag does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+arrow keys on the target area: move the target in larger steps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

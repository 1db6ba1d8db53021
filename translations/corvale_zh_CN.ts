<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ardenwick::TMainForm</name>
    <message>
        <source>Control Pad slider</source>
        <translation>控制板滑块</translation>
    </message>
    <message>
        <source>Run time in seconds</source>
        <translation>运行时间（秒）</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <source>%1 graph</source>
        <extracomment>Name of a graph picture; %1 is its characteristic.</extracomment>
        <translation>%1曲线图</translation>
    </message>
    <message>
        <source>Started, recording begins in %1 s</source>
        <translation>已开始，%1 s 后开始记录</translation>
    </message>
    <message>
        <source>Recording, %1 of 60 s</source>
        <translation>记录中，第 %1 s，共 60 s</translation>
    </message>
    <message>
        <source>Practice; the last run&apos;s controlled characteristic: %1</source>
        <translation>练习；上次运行的受控特征：%1</translation>
    </message>
    <message>
        <source>Practice; the last run showed no controlled characteristic</source>
        <translation>练习；上次运行未发现受控特征</translation>
    </message>
    <message>
        <source>%1. Position %2 (-1000 to 1000), axis orientation %3 (-1000 to 1000), shape %4 (-800 to 800); Control Pad %5 (-600 to 600).</source>
        <translation>%1。位置 %2（-1000 到 1000），轴向 %3（-1000 到 1000），形状 %4（-800 到 800）；控制板 %5（-600 到 600）。</translation>
    </message>
    <message>
        <source>%1 graph: empty while a run records.</source>
        <translation>%1曲线图：运行记录期间为空。</translation>
    </message>
    <message>
        <source>%1 graph: empty until a run is recorded.</source>
        <translation>%1曲线图：记录一次运行之前为空。</translation>
    </message>
    <message>
        <source>%1 graph of the last run: the characteristic in black, its disturbance in green, the Control Pad in red. %2.</source>
        <translation>上次运行的%1曲线图：特征为黑色，其扰动为绿色，控制板为红色。%2。</translation>
    </message>
    <message>
        <source>Analysis result: no characteristic was controlled; none is highlighted.</source>
        <translation>分析结果：没有受控的特征；未突出显示任何特征。</translation>
    </message>
    <message>
        <source>Analysis result: the controlled characteristic is %1, highlighted yellow (Disturbance vs Mouse %2).</source>
        <translation>分析结果：受控特征为%1，以黄色突出显示（扰动与鼠标 %2）。</translation>
    </message>
    <message>
        <source>Up, Down on the Control Pad: move it %1 units; hold to keep it moving</source>
        <translation>控制板上的上、下方向键：移动 %1 个单位；按住可持续移动</translation>
    </message>
    <message>
        <source>Page Up, Page Down on the Control Pad: move it %1 units</source>
        <translation>控制板上的 Page Up、Page Down：移动 %1 个单位</translation>
    </message>
    <message>
        <source>Home, End on the Control Pad: to its top (-600), its bottom (600)</source>
        <translation>控制板上的 Home、End：移到顶端（-600）、底端（600）</translation>
    </message>
    <message>
        <source>Start: a run begins and the focus goes to the Control Pad</source>
        <translation>开始：开始一次运行，焦点移到控制板</translation>
    </message>
    <message>
        <source>Recording</source>
        <comment>run status</comment>
        <translation>记录中</translation>
    </message>
    <message>
        <source>Plotting</source>
        <comment>run status</comment>
        <translation>绘图中</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>run status</comment>
        <translation>练习</translation>
    </message>
    <message>
        <source>Started</source>
        <comment>run status</comment>
        <translation>已开始</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>group: correlation</comment>
        <extracomment>Name of a correlation box: its group (a characteristic), then its row&apos;s label.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Object</source>
        <comment>screen-reader name of the object picture</comment>
        <translation>物体</translation>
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
        <translation>，</translation>
    </message>
    <message>
        <source>%1 graph of the last run: the characteristic in black, its disturbance in green, the Control Pad in red. %2. Highlighted yellow: the controlled characteristic.</source>
        <translation>上次运行的%1曲线图：特征为黑色，其扰动为绿色，控制板为红色。%2。以黄色突出显示：受控特征。</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>characteristic of the object</comment>
        <translation>位置</translation>
    </message>
    <message>
        <source>Axis Orientation</source>
        <comment>characteristic of the object</comment>
        <translation>轴向</translation>
    </message>
    <message>
        <source>Shape</source>
        <comment>characteristic of the object</comment>
        <translation>形状</translation>
    </message>
    <message>
        <source>Ardenwick Demo</source>
        <translation>Ardenwick 演示</translation>
    </message>
    <message>
        <source>Ardenwick Demonstration</source>
        <translation>Ardenwick 演示</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box of the Instructions, About and Exit buttons</comment>
        <translation>程序</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>使用说明</translation>
    </message>
    <message>
        <source>About. . .</source>
        <translation>关于…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Graph Key</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>Line Colors</source>
        <comment>heading of the graph key</comment>
        <translation>曲线颜色</translation>
    </message>
    <message>
        <source>Object Aspect</source>
        <comment>graph key: the black line</comment>
        <translation>物体特征</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <comment>graph key: the green line</comment>
        <translation>扰动</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <comment>graph key: the red line</comment>
        <translation>鼠标位置</translation>
    </message>
    <message>
        <source>Analysis Result</source>
        <comment>heading of the graph key</comment>
        <translation>分析结果</translation>
    </message>
    <message>
        <source>Controlled Variable</source>
        <comment>graph key, first line</comment>
        <extracomment>Graph key, first of two lines read together: &quot;Controlled Variable highlighted yellow&quot;.</extracomment>
        <translation>受控变量</translation>
    </message>
    <message>
        <source>highlighted yellow</source>
        <comment>graph key, second line</comment>
        <extracomment>Graph key, second of two lines read together: &quot;Controlled Variable highlighted yellow&quot;.</extracomment>
        <translation>以黄色突出显示</translation>
    </message>
    <message>
        <source>Control Pad</source>
        <translation>控制板</translation>
    </message>
    <message>
        <source>Record Run</source>
        <translation>记录运行</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button: begin a recorded run</comment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>button: stop the recorded run</comment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>group box of the run status</comment>
        <translation>状态</translation>
    </message>
    <message>
        <source>Fit Model</source>
        <translation>拟合模型</translation>
    </message>
    <message>
        <source>Disturbance vs Mouse</source>
        <comment>correlation of a disturbance and the mouse</comment>
        <translation>扰动与鼠标</translation>
    </message>
    <message>
        <source>Position vs Disturbance</source>
        <translation>位置与扰动</translation>
    </message>
    <message>
        <source>Position vs Mouse</source>
        <translation>位置与鼠标</translation>
    </message>
    <message>
        <source>Orientation vs Disturbance</source>
        <translation>轴向与扰动</translation>
    </message>
    <message>
        <source>Orientation vs Mouse</source>
        <translation>轴向与鼠标</translation>
    </message>
    <message>
        <source>Shape vs Disturbance</source>
        <translation>形状与扰动</translation>
    </message>
    <message>
        <source>Shape vs Mouse</source>
        <translation>形状与鼠标</translation>
    </message>
</context>
<context>
    <name>ardenwick::TModelingForm</name>
    <message>
        <source>Model display</source>
        <translation>模型显示</translation>
    </message>
    <message>
        <source>gain %1 per second</source>
        <translation>增益 %1/秒</translation>
    </message>
    <message>
        <source>Up, Down in Gain X 10 or Reference: one step more, less</source>
        <translation>“增益 X 10”或“参考值”中的上、下方向键：增加、减少一步</translation>
    </message>
    <message>
        <source>Page Up, Page Down in Gain X 10 or Reference: ten steps</source>
        <translation>“增益 X 10”或“参考值”中的 Page Up、Page Down：十步</translation>
    </message>
    <message>
        <source>Arrow keys in Characteristic: another characteristic</source>
        <translation>“特征”中的方向键：换一个特征</translation>
    </message>
    <message>
        <source>Escape: close the window</source>
        <translation>Esc：关闭窗口</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>radio button: model the position</comment>
        <translation>位置</translation>
    </message>
    <message>
        <source>Axis Orientation</source>
        <comment>radio button: model the axis orientation</comment>
        <translation>轴向</translation>
    </message>
    <message>
        <source>Shape</source>
        <comment>radio button: model the shape</comment>
        <translation>形状</translation>
    </message>
    <message>
        <source>Model Fitting</source>
        <translation>模型拟合</translation>
    </message>
    <message>
        <source>Model Display</source>
        <translation>模型显示</translation>
    </message>
    <message>
        <source>Actual Mouse</source>
        <comment>legend: the red line</comment>
        <translation>实际鼠标</translation>
    </message>
    <message>
        <source>Model Mouse</source>
        <comment>legend: the lime line</comment>
        <translation>模型鼠标</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>legend: the black line, actual less model mouse</comment>
        <translation>误差</translation>
    </message>
    <message>
        <source>Model Parameters</source>
        <translation>模型参数</translation>
    </message>
    <message>
        <source>Gain X 10</source>
        <comment>caption of the gain up-down: ten times the gain</comment>
        <translation>增益 X 10</translation>
    </message>
    <message>
        <source>Reference</source>
        <comment>caption of the model&apos;s reference up-down</comment>
        <translation>参考值</translation>
    </message>
    <message>
        <source>RMS Error, % of Range</source>
        <translation>RMS 误差（占范围 %）</translation>
    </message>
    <message>
        <source>Characteristic</source>
        <comment>group box: which characteristic to model</comment>
        <translation>特征</translation>
    </message>
    <message>
        <source>Actual mouse in red, model mouse in lime, their error in black, over the run; model of no characteristic chosen, the last curve, gain %1 per second, reference %2; RMS error %3 % of range.</source>
        <translation>整个运行过程中，实际鼠标为红色，模型鼠标为黄绿色，两者误差为黑色；未选择特征的模型，即上一条曲线，增益 %1/秒，参考值 %2；RMS 误差为范围的 %3 %。</translation>
    </message>
    <message>
        <source>Actual mouse in red, model mouse in lime, their error in black, over the run; model of the %1 disturbance, gain %2 per second, reference %3; RMS error %4 % of range.</source>
        <extracomment>%1 is the chosen characteristic, as its radio button reads.</extracomment>
        <translation>整个运行过程中，实际鼠标为红色，模型鼠标为黄绿色，两者误差为黑色；%1扰动的模型，增益 %2/秒，参考值 %3；RMS 误差为范围的 %4 %。</translation>
    </message>
</context>
<context>
    <name>dravik::TMainForm</name>
    <message>
        <source>Turn &amp;Control OFF</source>
        <translation>关闭控制(&amp;C)</translation>
    </message>
    <message>
        <source>Turn &amp;Control ON</source>
        <translation>打开控制(&amp;C)</translation>
    </message>
    <message>
        <source>Turn &amp;Force OFF</source>
        <translation>关闭外力(&amp;F)</translation>
    </message>
    <message>
        <source>Turn &amp;Force ON</source>
        <translation>打开外力(&amp;F)</translation>
    </message>
    <message>
        <source>Cart and pendulum with the reference line</source>
        <translation>小车、摆和参考线</translation>
    </message>
    <message>
        <source>%1 steps, %2 s</source>
        <extracomment>the impulse length: a number of simulation steps and the seconds they last</extracomment>
        <translation>%1 步，%2 s</translation>
    </message>
    <message>
        <source>upright</source>
        <extracomment>the pendulum&apos;s lean, in &quot;Cart at %1 m, pendulum %2, ...&quot;</extracomment>
        <translation>竖直</translation>
    </message>
    <message>
        <source>%1 degrees left of upright</source>
        <translation>偏左 %1 度</translation>
    </message>
    <message>
        <source>%1 degrees right of upright</source>
        <translation>偏右 %1 度</translation>
    </message>
    <message>
        <source>Cart at %1 m, pendulum %2, bob at %3 m; reference %4 m.</source>
        <translation>小车位于 %1 m，摆%2，摆锤位于 %3 m；参考值 %4 m。</translation>
    </message>
    <message>
        <source>Positions over time, drawn up to column %1 of %2: bob position reference %3 m in red, bob position %4 m in green, cart position %5 m in blue.</source>
        <translation>位置随时间的变化，已绘制到第 %1 列（共 %2 列）：摆锤位置参考值 %3 m 为红色，摆锤位置 %4 m 为绿色，小车位置 %5 m 为蓝色。</translation>
    </message>
    <message>
        <source>Left, Right on the pendulum picture: move the reference line 5 cm</source>
        <translation>摆图上的左、右方向键：参考线移动 5 cm</translation>
    </message>
    <message>
        <source>Shift+Left, Shift+Right on the pendulum picture: move it 50 cm</source>
        <translation>摆图上的 Shift+左、Shift+右方向键：移动 50 cm</translation>
    </message>
    <message>
        <source>Home on the pendulum picture: the reference line to the middle</source>
        <translation>摆图上的 Home：参考线移到中间</translation>
    </message>
    <message>
        <source>Up, Down in Impulse Length: 100 steps longer, shorter</source>
        <translation>“冲量时长”中的上、下方向键：加长、缩短 100 步</translation>
    </message>
    <message>
        <source>Alt+C, Alt+F, Alt+I: control, steady force, impulse</source>
        <translation>Alt+C、Alt+F、Alt+I：控制、恒定外力、冲量</translation>
    </message>
    <message>
        <source>Alt+R, Alt+X: reset, exit</source>
        <translation>Alt+R、Alt+X：重置、退出</translation>
    </message>
    <message>
        <source>Dravik Demonstration</source>
        <translation>Dravik 演示</translation>
    </message>
    <message>
        <source>Display Panel</source>
        <translation>显示面板</translation>
    </message>
    <message>
        <source>To Change Bob Position Reference, Drag Red Reference Line Using Mouse</source>
        <translation>用鼠标拖动红色参考线，可改变摆锤位置参考值</translation>
    </message>
    <message>
        <source>Position as a Function of Time</source>
        <extracomment>caption under the time graph of the three positions</extracomment>
        <translation>位置随时间的变化</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>group box of the About, Exit and Reset buttons</extracomment>
        <translation>程序</translation>
    </message>
    <message>
        <source>About ...</source>
        <extracomment>button: opens the About window</extracomment>
        <translation>关于…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>button: ends the program</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>button: the pendulum back to its start</extracomment>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>group box of the control, force and impulse buttons</extracomment>
        <translation>选项</translation>
    </message>
    <message>
        <source>Impulse Length</source>
        <extracomment>caption of the spin box: how many steps an impulse on the bob lasts</extracomment>
        <translation>冲量时长</translation>
    </message>
    <message>
        <source>Deliver &amp;Impulse</source>
        <translation>施加冲量(&amp;I)</translation>
    </message>
    <message>
        <source>Graph Legend</source>
        <extracomment>caption over the three coloured names of the time graph&apos;s traces</extracomment>
        <translation>图例</translation>
    </message>
    <message>
        <source>Bob Position Reference</source>
        <translation>摆锤位置参考值</translation>
    </message>
    <message>
        <source>Bob Position</source>
        <translation>摆锤位置</translation>
    </message>
    <message>
        <source>Cart Position</source>
        <translation>小车位置</translation>
    </message>
    <message>
        <source>Control off: nothing balances the pendulum, and the red reference line stays at %1 m.</source>
        <translation>控制已关闭：没有任何东西使摆保持平衡，红色参考线停留在 %1 m。</translation>
    </message>
    <message>
        <source>A steady push of 1 N to the right on the bob.</source>
        <translation>对摆锤施加向右 1 N 的恒定推力。</translation>
    </message>
    <message>
        <source>An impulse pushes the bob to the right.</source>
        <translation>一个冲量将摆锤向右推。</translation>
    </message>
</context>
<context>
    <name>fenwold</name>
    <message>
        <source>Decibels</source>
        <extracomment>Bode plot: title of the left scale, the amplitude ratio (red), read upwards</extracomment>
        <translation>分贝</translation>
    </message>
    <message>
        <source>Degrees</source>
        <extracomment>Bode plot: title of the right scale, the phase (blue), read upwards</extracomment>
        <translation>度</translation>
    </message>
    <message>
        <source>Radians/Second</source>
        <extracomment>Bode plot: title of the frequency axis under the plot</extracomment>
        <translation>弧度/秒</translation>
    </message>
    <message>
        <source>mass</source>
        <extracomment>word on the block in the picture of the load (short: about 8 letters fit)</extracomment>
        <translation>质量</translation>
    </message>
    <message>
        <source>damping</source>
        <extracomment>word beside the damper in the picture of the load (short: about 9 letters fit)</extracomment>
        <translation>阻尼</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>word under the target pointer&apos;s arrow in the picture of the load (about 9 letters fit)</extracomment>
        <translation>目标</translation>
    </message>
    <message>
        <source>Proportional Load</source>
        <extracomment>title over a Bode plot: the load is a spring alone (force proportional to position)</extracomment>
        <translation>比例负载</translation>
    </message>
    <message>
        <source>Single-Integral Load</source>
        <extracomment>title over a Bode plot: the load is a damper alone (position the integral of force)</extracomment>
        <translation>单积分负载</translation>
    </message>
    <message>
        <source>Double-Integral Load</source>
        <extracomment>title over a Bode plot: the load is a mass alone (position the double integral of force)</extracomment>
        <translation>双积分负载</translation>
    </message>
</context>
<context>
    <name>fenwold::TMainForm</name>
    <message>
        <source>Target %1</source>
        <extracomment>what a screen reader says for the target slider; %1 is its value</extracomment>
        <translation>目标 %1</translation>
    </message>
    <message>
        <source>Picture of the load</source>
        <translation>负载示意图</translation>
    </message>
    <message>
        <source>Time plot of the step response</source>
        <translation>阶跃响应的时间曲线图</translation>
    </message>
    <message>
        <source>Bode plot, %1</source>
        <extracomment>screen-reader name of a Bode plot; %1 is the load&apos;s title, as above the plot</extracomment>
        <translation>伯德图，%1</translation>
    </message>
    <message>
        <source>A mass on a spring and a damper, pushed by the controller&apos;s force. Load mass %1, spring %2, damping %3.</source>
        <translation>一个由控制器的力推动、连在弹簧和阻尼器上的质量块。负载质量 %1，弹簧 %2，阻尼 %3。</translation>
    </message>
    <message>
        <source>Empty: no run yet.</source>
        <translation>空：尚未运行。</translation>
    </message>
    <message>
        <source>The target steps to %1 at %2 seconds; %3 seconds shown. Position (red) peaks at %4; at the end position %5, velocity %6, force %7.</source>
        <translation>目标在 %2 秒时阶跃到 %1；显示 %3 秒。位置（红色）峰值为 %4；结束时位置 %5，速度 %6，力 %7。</translation>
    </message>
    <message>
        <source>Empty axes: not measured yet.</source>
        <translation>空坐标轴：尚未测量。</translation>
    </message>
    <message>
        <source>at %1 radians per second, ratio %2 and phase %3 degrees</source>
        <extracomment>one marked point of a Bode plot, for a screen reader (two fill the sentence below)</extracomment>
        <translation>在 %1 弧度/秒处，幅值比 %2，相位 %3 度</translation>
    </message>
    <message>
        <source>Left, Right on a gain or load slider: one step down, up</source>
        <translation>增益或负载滑块上的左、右方向键：减小、增大一步</translation>
    </message>
    <message>
        <source>Up, Down on Adjust Ref. Pos.: target 5 higher, lower</source>
        <translation>“调整参考位置”上的上、下方向键：目标升高、降低 5</translation>
    </message>
    <message>
        <source>Page Up, Page Down on Adjust Ref. Pos.: target 50 higher, lower</source>
        <translation>“调整参考位置”上的 Page Up、Page Down：目标升高、降低 50</translation>
    </message>
    <message>
        <source>Space on Update Bode Plots: measure the three loads (the window waits)</source>
        <translation>“更新伯德图”上的空格键：测量三种负载（窗口会等待）</translation>
    </message>
    <message>
        <source>Position Gain</source>
        <extracomment>slider caption: the controller&apos;s gain on the position error</extracomment>
        <translation>位置增益</translation>
    </message>
    <message>
        <source>Velocity Gain</source>
        <extracomment>slider caption: the controller&apos;s gain on the velocity error</extracomment>
        <translation>速度增益</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>slider caption: the load&apos;s mass</extracomment>
        <translation>质量</translation>
    </message>
    <message>
        <source>Spring</source>
        <extracomment>slider caption: the load&apos;s spring constant</extracomment>
        <translation>弹簧</translation>
    </message>
    <message>
        <source>Damping</source>
        <extracomment>slider caption: the load&apos;s damping</extracomment>
        <translation>阻尼</translation>
    </message>
    <message>
        <source>%1 value</source>
        <extracomment>screen-reader name of a slider&apos;s value box; %1 is the slider&apos;s caption</extracomment>
        <translation>%1值</translation>
    </message>
    <message>
        <source>Adjust Ref. Pos.</source>
        <extracomment>caption of the target slider, in two lines beside it (&quot;Ref. Pos.&quot;: reference position)</extracomment>
        <translation>调整参考位置</translation>
    </message>
    <message>
        <source>Target position value</source>
        <translation>目标位置值</translation>
    </message>
    <message>
        <source>Fenwold Demonstration</source>
        <translation>Fenwold 演示</translation>
    </message>
    <message>
        <source>Force over position error: %1; %2.</source>
        <extracomment>a Bode plot for a screen reader: %1 its lowest frequency&apos;s point, %2 its highest&apos;s</extracomment>
        <translation>力与位置误差之比：%1；%2。</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: the program&apos;s own buttons</comment>
        <translation>程序</translation>
    </message>
    <message>
        <source>Instructions...</source>
        <translation>使用说明…</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Adjust Gains</source>
        <translation>调整增益</translation>
    </message>
    <message>
        <source>Adjust Load Parameters</source>
        <translation>调整负载参数</translation>
    </message>
    <message>
        <source>Time Plot</source>
        <translation>时间曲线图</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>group box: the colours of the time plot&apos;s traces</comment>
        <translation>图例</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>time plot key: the red trace</comment>
        <translation>位置</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>time plot key: the green trace</comment>
        <translation>速度</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>time plot key: the blue trace</comment>
        <translation>力</translation>
    </message>
    <message>
        <source>Reference Position</source>
        <comment>time plot key: the black trace, the target</comment>
        <translation>参考位置</translation>
    </message>
    <message>
        <source>Adjust Target</source>
        <translation>调整目标</translation>
    </message>
    <message>
        <source>Bode Plots</source>
        <translation>伯德图</translation>
    </message>
    <message>
        <source>Update Bode Plots</source>
        <translation>更新伯德图</translation>
    </message>
</context>
<context>
    <name>galdony::TMainForm</name>
    <message>
        <source>yellow</source>
        <extracomment>Spoken colour of system 1&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>黄色</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>Spoken colour of system 2&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>红色</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>Spoken colour of system 3&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>绿色</translation>
    </message>
    <message>
        <source>System %1 (%2): reference %3, perception %4, error %5, output %6, disturbance %7.</source>
        <extracomment>Spoken description of one system: %1 its number, %2 its colour, then its signals&apos; values.</extracomment>
        <translation>系统 %1（%2）：参考值 %3，感知 %4，误差 %5，输出 %6，扰动 %7。</translation>
    </message>
    <message>
        <source>Environmental variables: EV 1 %1, EV 2 %2, EV 3 %3.</source>
        <extracomment>Spoken description; EV 1 to EV 3 are the diagram&apos;s names of the variables.</extracomment>
        <translation>环境变量：EV 1 %1，EV 2 %2，EV 3 %3。</translation>
    </message>
    <message>
        <source>Left, Right on a Reference or Disturbance slider: change it by 0.01</source>
        <translation>参考值或扰动滑块上的左、右方向键：改变 0.01</translation>
    </message>
    <message>
        <source>Page Up, Page Down on such a slider: change it by 0.10</source>
        <translation>此类滑块上的 Page Up、Page Down：改变 0.10</translation>
    </message>
    <message>
        <source>Home, End on such a slider: -9.99, +9.99</source>
        <translation>此类滑块上的 Home、End：-9.99、+9.99</translation>
    </message>
    <message>
        <source>Space on Change: new random weights</source>
        <extracomment>&quot;Change&quot; is the caption of the button in the Weights box.</extracomment>
        <translation>“更换”上的空格键：新的随机权重</translation>
    </message>
    <message>
        <source>Galdony Demonstration</source>
        <translation>Galdony 演示</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>Group box title: the buttons for the program itself (Instructions, About, Exit).</extracomment>
        <translation>程序</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>使用说明</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于…</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>Group box title: the weights by which the systems sense and affect the environmental variables.</extracomment>
        <translation>权重</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>Button in the Weights box: gives every system new random weights (a verb).</extracomment>
        <translation>更换</translation>
    </message>
    <message>
        <source>Live-Block Diagram</source>
        <translation>实时框图</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <extracomment>Caption over system %1&apos;s reference slider (also the slider&apos;s spoken name).</extracomment>
        <translation>参考值 %1</translation>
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
        <translation>比较</translation>
    </message>
    <message>
        <source>INPUT</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: a system&apos;s input function (the weighted environmental variables give its perception). A short word in capitals; the block is small.</extracomment>
        <translation>输入</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: a system&apos;s output function (its error gives its output). A short word in capitals; the block is small.</extracomment>
        <translation>输出</translation>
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
        <translation>扰动 %1</translation>
    </message>
    <message>
        <source>Reference signal R%1</source>
        <translation>参考信号 R%1</translation>
    </message>
    <message>
        <source>Perceptual signal P%1</source>
        <translation>感知信号 P%1</translation>
    </message>
    <message>
        <source>Error signal E%1</source>
        <translation>误差信号 E%1</translation>
    </message>
    <message>
        <source>Input quantity Qi of system %1</source>
        <translation>系统 %1 的输入量 Qi</translation>
    </message>
    <message>
        <source>Output quantity Qo of system %1</source>
        <translation>系统 %1 的输出量 Qo</translation>
    </message>
    <message>
        <source>Disturbance signal D%1</source>
        <translation>扰动信号 D%1</translation>
    </message>
    <message>
        <source>Environmental variable EV %1</source>
        <extracomment>Spoken name of a value box; EV is the diagram&apos;s symbol for the variable.</extracomment>
        <translation>环境变量 EV %1</translation>
    </message>
    <message>
        <source>Input weight of system %1 for EV %2</source>
        <extracomment>Spoken name of a value box: %1 the system, %2 the environmental variable.</extracomment>
        <translation>系统 %1 对 EV %2 的输入权重</translation>
    </message>
    <message>
        <source>Output weight of system %1 for EV %2</source>
        <extracomment>Spoken name of a value box: %1 the system, %2 the environmental variable.</extracomment>
        <translation>系统 %1 对 EV %2 的输出权重</translation>
    </message>
    <message>
        <source>Diagram of the three systems</source>
        <extracomment>Spoken name of the block diagram&apos;s picture.</extracomment>
        <translation>三个系统的框图</translation>
    </message>
    <message>
        <source>Galdony Three Systems Demonstration</source>
        <translation>Galdony 三系统演示</translation>
    </message>
</context>
<context>
    <name>kelvane</name>
    <message>
        <source>Cube of the three systems&apos; signals: references white, perceptual signals yellow, environmental variables aqua. References %1; perceptual signals %2.</source>
        <translation>三个系统信号的立方体：参考信号为白色，感知信号为黄色，环境变量为青色。参考信号 %1；感知信号 %2。</translation>
    </message>
    <message>
        <source>system %1: %2, %3, %4</source>
        <extracomment>One system&apos;s three output weights in the weights table&apos;s description; the systems are numbered from 0, as in the table</extracomment>
        <translation>系统 %1：%2、%3、%4</translation>
    </message>
    <message>
        <source>Weights table with the input weights and the output weights. Determinant %1. Output weights, %2.</source>
        <translation>列出输入权重和输出权重的权重表。行列式 %1。输出权重：%2。</translation>
    </message>
    <message>
        <source>Weights table with the reorganization weights and the output weights. Determinant %1. Output weights, %2.</source>
        <translation>列出重组权重和输出权重的权重表。行列式 %1。输出权重：%2。</translation>
    </message>
    <message>
        <source>; </source>
        <comment>list separator</comment>
        <extracomment>Separates the systems in the weights table&apos;s description</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <source>Graph of the RMS error of each cycle, red ticks at reorganizations. No cycle finished yet.</source>
        <translation>每个周期 RMS 误差的曲线图，红色刻线表示重组。尚无完成的周期。</translation>
    </message>
    <message>
        <source>Graph of the RMS error of each cycle, red ticks at reorganizations. RMS error %1, iterations %2, reorganizations %3.</source>
        <translation>每个周期 RMS 误差的曲线图，红色刻线表示重组。RMS 误差 %1，迭代次数 %2，重组次数 %3。</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <extracomment>What a rotation slider says: its angle</extracomment>
        <translation>%1 度</translation>
    </message>
    <message>
        <source>%1, larger draws smaller</source>
        <extracomment>What the Adjust Size slider says: its position, and that a larger one draws the cube smaller</extracomment>
        <translation>%1，值越大画得越小</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>determinant range</comment>
        <extracomment>What the determinant range slider says: the lower and upper end of the range</extracomment>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <source>Reorganization %1 at iteration %2</source>
        <extracomment>Announced when a system reorganizes: the count of reorganizations, and the iteration</extracomment>
        <translation>第 %1 次重组，在第 %2 次迭代</translation>
    </message>
</context>
<context>
    <name>kelvane::ErrorGraph</name>
    <message>
        <source>Red ticks indicate reorganizations</source>
        <extracomment>The error graph&apos;s key: what its red marks mean</extracomment>
        <translation>红色刻线表示重组</translation>
    </message>
    <message>
        <source>Total RMS Error</source>
        <extracomment>Title of the graph of each cycle&apos;s error</extracomment>
        <translation>总 RMS 误差</translation>
    </message>
</context>
<context>
    <name>kelvane::TMainForm</name>
    <message>
        <source>Determinant = %1 to %2</source>
        <extracomment>The range of determinants the next input weights are drawn in</extracomment>
        <translation>行列式 = %1 到 %2</translation>
    </message>
    <message>
        <source>Adjust Size</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Reference X-Axis</source>
        <translation>参考值 X 轴</translation>
    </message>
    <message>
        <source>Reference Y-Axis</source>
        <translation>参考值 Y 轴</translation>
    </message>
    <message>
        <source>Reference Z-Axis</source>
        <translation>参考值 Z 轴</translation>
    </message>
    <message>
        <source>3D Display</source>
        <translation>三维显示</translation>
    </message>
    <message>
        <source>Weights table</source>
        <translation>权重表</translation>
    </message>
    <message>
        <source>RMS error graph</source>
        <translation>RMS 误差曲线图</translation>
    </message>
    <message>
        <source>Arrow keys on a Rotate slider: turn the view one degree, Page Up, Page Down ten</source>
        <translation>旋转滑块上的方向键：视图转动一度，Page Up、Page Down 转动十度</translation>
    </message>
    <message>
        <source>Arrow keys on the X-, Y-, Z-Axis sliders: move the reference (Mouse Control)</source>
        <translation>X 轴、Y 轴、Z 轴滑块上的方向键：移动参考值（鼠标控制）</translation>
    </message>
    <message>
        <source>Space or Enter on Pause: pause or continue</source>
        <translation>“暂停”上的空格键或 Enter：暂停或继续</translation>
    </message>
    <message>
        <source>Kelvane Demonstration</source>
        <translation>Kelvane 演示</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>使用说明</translation>
    </message>
    <message>
        <source>About . . .</source>
        <translation>关于…</translation>
    </message>
    <message>
        <source>Simulation Speed</source>
        <translation>仿真速度</translation>
    </message>
    <message>
        <source>Viewing Controls</source>
        <translation>视图控制</translation>
    </message>
    <message>
        <source>Rotate Around X-Axis</source>
        <translation>绕 X 轴旋转</translation>
    </message>
    <message>
        <source>Rotate Around Y-Axis</source>
        <translation>绕 Y 轴旋转</translation>
    </message>
    <message>
        <source>Rotate Around Z-Axis</source>
        <translation>绕 Z 轴旋转</translation>
    </message>
    <message>
        <source>Adjust Size ---&gt;</source>
        <extracomment>Caption left of the size slider; the arrow points at it</extracomment>
        <translation>调整大小 ---&gt;</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>重置视图</translation>
    </message>
    <message>
        <source>Graph Key</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>Reference Signals</source>
        <translation>参考信号</translation>
    </message>
    <message>
        <source>Perceptual Signals</source>
        <translation>感知信号</translation>
    </message>
    <message>
        <source>Environmental Variables</source>
        <translation>环境变量</translation>
    </message>
    <message>
        <source>Signal Reference Pattern</source>
        <translation>参考信号模式</translation>
    </message>
    <message>
        <source>Lissajous Pattern</source>
        <translation>利萨如图形</translation>
    </message>
    <message>
        <source>Cross Axes</source>
        <translation>交叉轴</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>鼠标控制</translation>
    </message>
    <message>
        <source>Mouse-Operated Reference Controls</source>
        <translation>鼠标操作的参考值控制</translation>
    </message>
    <message>
        <source>Random Input Weights</source>
        <translation>随机输入权重</translation>
    </message>
    <message>
        <source>Get New Weights</source>
        <translation>获取新权重</translation>
    </message>
    <message>
        <source>Set Determinant Range</source>
        <translation>设定行列式范围</translation>
    </message>
    <message>
        <source>RMS Error</source>
        <translation>RMS 误差</translation>
    </message>
    <message>
        <source>Reorganizations</source>
        <translation>重组次数</translation>
    </message>
    <message>
        <source>Reorganization Mode</source>
        <translation>重组模式</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>button: pause the simulation</comment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>button: continue the paused simulation</comment>
        <translation>继续</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: the program&apos;s buttons</comment>
        <translation>程序</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button: end the program</comment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>simulation speed</comment>
        <translation>快速</translation>
    </message>
    <message>
        <source>Slow</source>
        <comment>simulation speed</comment>
        <translation>慢速</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <comment>slider: the reference on the X axis</comment>
        <translation>X 轴</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <comment>slider: the reference on the Y axis</comment>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <comment>slider: the reference on the Z axis</comment>
        <translation>Z 轴</translation>
    </message>
    <message>
        <source>Weights</source>
        <comment>group box: the weights table and its controls</comment>
        <translation>权重</translation>
    </message>
    <message>
        <source>Weights</source>
        <comment>radio group: which weights the table shows</comment>
        <translation>权重</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>radio button: show the input weights</comment>
        <translation>输入</translation>
    </message>
    <message>
        <source>Reorg</source>
        <comment>radio button: show the reorganization weights</comment>
        <translation>重组</translation>
    </message>
    <message>
        <source>Reorganization</source>
        <comment>group box: the error graph and the counters</comment>
        <translation>重组</translation>
    </message>
    <message>
        <source>Iterations</source>
        <comment>counter: cycles finished</comment>
        <translation>迭代次数</translation>
    </message>
    <message>
        <source>Local</source>
        <comment>reorganization mode</comment>
        <translation>局部</translation>
    </message>
    <message>
        <source>Global</source>
        <comment>reorganization mode</comment>
        <translation>全局</translation>
    </message>
</context>
<context>
    <name>kelvane::WeightsTable</name>
    <message>
        <source>Input Weights</source>
        <extracomment>Title over the weights table&apos;s upper block of numbers, when it shows the input weights</extracomment>
        <translation>输入权重</translation>
    </message>
    <message>
        <source>Reorganization Weights</source>
        <extracomment>Title over the weights table&apos;s upper block of numbers, when it shows the reorganization weights</extracomment>
        <translation>重组权重</translation>
    </message>
    <message>
        <source>System %1:</source>
        <extracomment>Row label in the weights table; the systems are numbered from 0</extracomment>
        <translation>系统 %1：</translation>
    </message>
    <message>
        <source>Output Weights</source>
        <extracomment>Title over the weights table&apos;s lower block of numbers</extracomment>
        <translation>输出权重</translation>
    </message>
    <message>
        <source>Determinant = %1</source>
        <extracomment>The determinant of the input weights, over the weights table</extracomment>
        <translation>行列式 = %1</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Demo %1  %2</source>
        <extracomment>an item of the launcher&apos;s list: the book&apos;s chapter and section (%1, such as 2-1), then the program&apos;s name (%2, not translated)</extracomment>
        <translation>演示 %1  %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder.</source>
        <translation>无法打开 %1：它是一个文件夹。</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file but a device or a pipe.</source>
        <translation>无法打开 %1：它不是文件，而是设备或管道。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>%1 is not a Corvale set-up: it names no program (a line &quot;program = &lt;name&gt;&quot;).</source>
        <translation>%1 不是 Corvale 设置文件：其中没有指定程序（即“program = &lt;name&gt;”一行）。</translation>
    </message>
    <message>
        <source>%1 is a set-up of &quot;%2&quot;, which is not one of the demonstrations.</source>
        <translation>%1 是程序“%2”的设置文件，但该程序不属于本套演示。</translation>
    </message>
    <message>
        <source>%1 is a set-up of %2, but %2 cannot be found.</source>
        <translation>%1 是 %2 的设置文件，但找不到 %2。</translation>
    </message>
    <message>
        <source>Cannot start %1 (%2).</source>
        <extracomment>%1 the program, %2 the system&apos;s reason</extracomment>
        <translation>无法启动 %1（%2）。</translation>
    </message>
    <message>
        <source>Lists the Corvale demonstrations and starts the one chosen; with a set-up file, starts the demonstration the file was made for and opens it there.</source>
        <translation>列出 Corvale 的各个演示并启动所选的演示；给出设置文件时，启动该文件所属的演示并在其中打开该文件。</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>--help: the name of the command line&apos;s one argument</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>A set-up (.corvale) or recording (.corvale-recording) to open.</source>
        <translation>要打开的设置文件（.corvale）或录制文件（.corvale-recording）。</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>--help: the argument on the usage line (the brackets: it may be left out)</extracomment>
        <translation>[文件]</translation>
    </message>
    <message>
        <source>One set-up file at most.</source>
        <translation>最多只能给出一个设置文件。</translation>
    </message>
    <message>
        <source>Corvale Demonstrations</source>
        <translation>Corvale 演示</translation>
    </message>
</context>
<context>
    <name>menu::TMainForm</name>
    <message>
        <source>Corvale Demonstrations</source>
        <translation>Corvale 演示</translation>
    </message>
    <message>
        <source>Selection</source>
        <extracomment>title of the group box listing the demonstrations</extracomment>
        <translation>选择</translation>
    </message>
    <message>
        <source>Run Selected Demo</source>
        <translation>运行所选演示</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>button: ends the launcher</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Up, Down in the list: choose a demonstration</source>
        <translation>列表中的上、下方向键：选择一个演示</translation>
    </message>
    <message>
        <source>Enter in the list: run the selected demonstration</source>
        <translation>列表中的 Enter：运行所选演示</translation>
    </message>
    <message>
        <source>Enter on Run Selected Demo or Exit: press it</source>
        <translation>“运行所选演示”或“退出”上的 Enter：按下该按钮</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, 200 %)</source>
        <translation>Ctrl+加号、Ctrl+减号、Ctrl+0：放大、缩小文字，恢复原始文字大小（100、125、150、200 %）</translation>
    </message>
    <message>
        <source>F11: full screen (F11 or Escape leaves it)</source>
        <translation>F11：全屏（按 F11 或 Esc 退出全屏）</translation>
    </message>
    <message>
        <source>Menu key or right click: these in a menu</source>
        <translation>菜单键或右键单击：在菜单中列出以上各项</translation>
    </message>
    <message>
        <source>Lettering size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a lettering size in the menu: a percentage of the designed size</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Larger lettering</source>
        <translation>放大文字</translation>
    </message>
    <message>
        <source>Smaller lettering</source>
        <translation>缩小文字</translation>
    </message>
    <message>
        <source>Designed lettering</source>
        <translation>原始文字大小</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Cannot find %1</source>
        <translation>找不到 %1</translation>
    </message>
    <message>
        <source>Cannot start %1 (%2)</source>
        <translation>无法启动 %1（%2）</translation>
    </message>
</context>
<context>
    <name>morrowfen</name>
    <message>
        <source>System-Environment Boundary</source>
        <extracomment>Painted on the dashed line between the control system (above) and its environment (below) in the block diagram.</extracomment>
        <translation>系统-环境边界</translation>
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
        <translation>参考信号</translation>
    </message>
    <message>
        <source>Perceptual Signal</source>
        <extracomment>The strip chart&apos;s legend: a signal the chart can plot.</extracomment>
        <translation>感知信号</translation>
    </message>
    <message>
        <source>Error Signal</source>
        <extracomment>The strip chart&apos;s legend: a signal the chart can plot.</extracomment>
        <translation>误差信号</translation>
    </message>
    <message>
        <source>Input</source>
        <extracomment>The strip chart&apos;s legend: the input quantity.</extracomment>
        <translation>输入</translation>
    </message>
    <message>
        <source>Output</source>
        <extracomment>The strip chart&apos;s legend: the output quantity.</extracomment>
        <translation>输出</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>The strip chart&apos;s legend: the feedback quantity.</extracomment>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <extracomment>The strip chart&apos;s legend: the disturbance.</extracomment>
        <translation>扰动</translation>
    </message>
</context>
<context>
    <name>morrowfen::TMainForm</name>
    <message>
        <source>Click in white boxes to check or uncheck.</source>
        <translation>单击白色方框可勾选或取消勾选。</translation>
    </message>
    <message>
        <source>Live diagram of the control loop</source>
        <translation>控制回路的实时框图</translation>
    </message>
    <message>
        <source>Graph of the loop&apos;s signals</source>
        <translation>回路信号的曲线图</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The loop&apos;s state in the diagram&apos;s description.</extracomment>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>normal speed</source>
        <translation>正常速度</translation>
    </message>
    <message>
        <source>slow speed</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>One control loop, %1. Reference %2, perception %3, error %4, output %5, feedback %6, input %7, disturbance %8.</source>
        <extracomment>A screen reader&apos;s description of the block diagram: %1 the loop&apos;s state, then each signal&apos;s value.</extracomment>
        <translation>一个控制回路，%1。参考值 %2，感知 %3，误差 %4，输出 %5，反馈 %6，输入 %7，扰动 %8。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A plotted signal in the graph&apos;s description: its name (%1), its value (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>no signal</source>
        <extracomment>The graph&apos;s description when it plots no signal.</extracomment>
        <translation>无信号</translation>
    </message>
    <message>
        <source>Signals over time, newest on the right, %1 pixels per unit: %2.</source>
        <extracomment>A screen reader&apos;s description of the strip chart: %1 its scale, %2 the plotted signals with their values.</extracomment>
        <translation>信号随时间的变化，最新的在右侧，每单位 %1 像素：%2。</translation>
    </message>
    <message>
        <source>Up, Down in Variables to Plot: previous, next signal</source>
        <translation>“绘图变量”中的上、下方向键：上一个、下一个信号</translation>
    </message>
    <message>
        <source>Space in Variables to Plot: plot the signal or stop plotting it</source>
        <translation>“绘图变量”中的空格键：绘制该信号或停止绘制</translation>
    </message>
    <message>
        <source>Up, Down on Amplitude: larger, smaller traces</source>
        <translation>“幅值”上的上、下方向键：曲线放大、缩小</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>What a screen reader says of a slider that sets a time: its value in seconds.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 pixels per unit</source>
        <extracomment>What a screen reader says of the Amplitude slider: the graph&apos;s scale.</extracomment>
        <translation>每单位 %1 像素</translation>
    </message>
    <message>
        <source>Reference Signal</source>
        <translation>参考信号</translation>
    </message>
    <message>
        <source>Reference Signal value</source>
        <translation>参考信号值</translation>
    </message>
    <message>
        <source>Perceptual Signal</source>
        <translation>感知信号</translation>
    </message>
    <message>
        <source>Error Signal</source>
        <translation>误差信号</translation>
    </message>
    <message>
        <source>Input Gain Factor</source>
        <translation>输入增益系数</translation>
    </message>
    <message>
        <source>Input Gain Factor value</source>
        <translation>输入增益系数值</translation>
    </message>
    <message>
        <source>Input Delay, Sec</source>
        <translation>输入延迟（秒）</translation>
    </message>
    <message>
        <source>Input Delay value</source>
        <translation>输入延迟值</translation>
    </message>
    <message>
        <source>Output Gain Factor</source>
        <translation>输出增益系数</translation>
    </message>
    <message>
        <source>Output Gain Factor value</source>
        <translation>输出增益系数值</translation>
    </message>
    <message>
        <source>Time Constant, Sec</source>
        <translation>时间常数（秒）</translation>
    </message>
    <message>
        <source>Time Constant value</source>
        <translation>时间常数值</translation>
    </message>
    <message>
        <source>Feedback Gain</source>
        <translation>反馈增益</translation>
    </message>
    <message>
        <source>Feedback Gain value</source>
        <translation>反馈增益值</translation>
    </message>
    <message>
        <source>Input Quantity</source>
        <translation>输入量</translation>
    </message>
    <message>
        <source>Output Quantity</source>
        <translation>输出量</translation>
    </message>
    <message>
        <source>Feedback Quantity</source>
        <translation>反馈量</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <translation>扰动</translation>
    </message>
    <message>
        <source>Disturbance value</source>
        <translation>扰动值</translation>
    </message>
    <message>
        <source>Plot %1</source>
        <extracomment>What a screen reader says of a check box in the legend: plot this signal.</extracomment>
        <translation>绘制%1</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <extracomment>The slider of the strip chart&apos;s vertical scale (its caption and name).</extracomment>
        <translation>幅值</translation>
    </message>
    <message>
        <source>Variables to Plot</source>
        <translation>绘图变量</translation>
    </message>
    <message>
        <source>Morrowfen Diagram</source>
        <extracomment>The window&apos;s title; Morrowfen is the program&apos;s name and stays as it is.</extracomment>
        <translation>Morrowfen 框图</translation>
    </message>
    <message>
        <source>Morrowfen Demonstration</source>
        <extracomment>The About box&apos;s title; Morrowfen is the program&apos;s name.</extracomment>
        <translation>Morrowfen 演示</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>button: let the paused loop go on</comment>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>button: pause the loop</comment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>%1, automatic disturbance</source>
        <extracomment>The loop&apos;s state (paused, normal speed or slow speed), then that the disturbance runs by itself.</extracomment>
        <translation>%1，自动扰动</translation>
    </message>
    <message>
        <source>, </source>
        <comment>separator of a list</comment>
        <extracomment>Between two plotted signals in the graph&apos;s description.</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>Graphs Off</source>
        <comment>button: hide the strip chart</comment>
        <translation>关闭曲线图</translation>
    </message>
    <message>
        <source>Graphs On</source>
        <comment>button: show the strip chart</comment>
        <translation>打开曲线图</translation>
    </message>
    <message>
        <source>Controls</source>
        <comment>group box of the window&apos;s controls</comment>
        <translation>控制</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>radio group: how fast the loop runs</comment>
        <translation>速度</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>radio button: the loop at normal speed</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>Slow (1/10)</source>
        <comment>radio button: the loop at a tenth of its speed</comment>
        <translation>慢速（1/10）</translation>
    </message>
    <message>
        <source>Parameter Slides</source>
        <comment>radio group: the sliders of the loop&apos;s parameters</comment>
        <translation>参数滑块</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>radio button: show the parameter sliders</comment>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>radio button: hide the parameter sliders</comment>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>group box of the loop&apos;s buttons</comment>
        <translation>操作</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>button: start the loop again from rest</comment>
        <translation>重置</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: About and Exit</comment>
        <translation>程序</translation>
    </message>
    <message>
        <source>About ...</source>
        <comment>button: open the About box</comment>
        <translation>关于…</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button: end the program</comment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Block Diagram</source>
        <comment>group box of the live diagram</comment>
        <translation>框图</translation>
    </message>
    <message>
        <source>Comparator</source>
        <comment>block diagram: the block that subtracts perception from reference</comment>
        <translation>比较器</translation>
    </message>
    <message>
        <source>Input Function</source>
        <comment>block diagram: a block</comment>
        <translation>输入函数</translation>
    </message>
    <message>
        <source>Output Function</source>
        <comment>block diagram: a block</comment>
        <translation>输出函数</translation>
    </message>
    <message>
        <source>Feedback Function</source>
        <comment>block diagram: a block</comment>
        <translation>反馈函数</translation>
    </message>
    <message>
        <source>Auto Disturbance</source>
        <comment>radio group: the disturbance runs by itself</comment>
        <translation>自动扰动</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>radio button: the disturbance follows its slider</comment>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <comment>radio button: the disturbance runs by itself</comment>
        <translation>开</translation>
    </message>
    <message>
        <source>Graph Display</source>
        <comment>group box of the strip chart</comment>
        <translation>曲线显示</translation>
    </message>
    <message>
        <source>Graph Controls</source>
        <comment>group box of the strip chart&apos;s controls</comment>
        <translation>曲线控制</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>Tab, Shift+Tab: next, previous control</source>
        <translation>Tab、Shift+Tab：下一个、上一个控件</translation>
    </message>
    <message>
        <source>Arrow keys: move a slider or choose in a group</source>
        <translation>方向键：移动滑块，或在一组选项中选择</translation>
    </message>
    <message>
        <source>Page Up, Page Down: move a slider in larger steps</source>
        <translation>Page Up、Page Down：以较大步长移动滑块</translation>
    </message>
    <message>
        <source>Space, Enter: press the focused button</source>
        <translation>空格键、Enter：按下具有焦点的按钮</translation>
    </message>
    <message>
        <source>Alt+underlined letter: go to that control</source>
        <translation>Alt+带下划线的字母：转到该控件</translation>
    </message>
    <message>
        <source>F1: this list</source>
        <translation>F1：本列表</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>1/%1 speed</source>
        <translation>1/%1 速度</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Step one tick</source>
        <translation>前进一个节拍</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>减速</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Reset everything</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Copy window</source>
        <translation>复制窗口</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>保存图片…</translation>
    </message>
    <message>
        <source>Save window...</source>
        <translation>保存窗口…</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>导出数据…</translation>
    </message>
    <message>
        <source>Open set-up...</source>
        <translation>打开设置…</translation>
    </message>
    <message>
        <source>Save set-up...</source>
        <translation>保存设置…</translation>
    </message>
    <message>
        <source>Lettering size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Larger lettering</source>
        <translation>放大文字</translation>
    </message>
    <message>
        <source>Smaller lettering</source>
        <translation>缩小文字</translation>
    </message>
    <message>
        <source>Designed lettering</source>
        <translation>原始文字大小</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Lettering %1 %</source>
        <translation>文字 %1 %</translation>
    </message>
    <message>
        <source>P or Pause: pause or resume the simulation</source>
        <translation>P 或 Pause：暂停或继续仿真</translation>
    </message>
    <message>
        <source>N: one tick forward while paused</source>
        <translation>N：暂停时前进一个节拍</translation>
    </message>
    <message>
        <source>Minus, Plus: slower, faster (real time, 1/2, 1/4, 1/10 speed)</source>
        <translation>减号、加号：减速、加速（实时、1/2、1/4、1/10 速度）</translation>
    </message>
    <message>
        <source>Ctrl+R: reset everything to the start</source>
        <translation>Ctrl+R：全部重置到初始状态</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+Shift+C: copy the picture, the whole window</source>
        <translation>Ctrl+C、Ctrl+Shift+C：复制图片、复制整个窗口</translation>
    </message>
    <message>
        <source>Ctrl+S, Ctrl+Shift+S: save the picture, the whole window as PNG</source>
        <translation>Ctrl+S、Ctrl+Shift+S：将图片、整个窗口保存为 PNG</translation>
    </message>
    <message>
        <source>Ctrl+E: export the data as CSV</source>
        <translation>Ctrl+E：将数据导出为 CSV</translation>
    </message>
    <message>
        <source>Ctrl+O, Ctrl+Alt+S: open a set-up, save this one (every control, seed, speed)</source>
        <translation>Ctrl+O、Ctrl+Alt+S：打开设置文件、保存当前设置（所有控件、随机种子、速度）</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, 200 %)</source>
        <translation>Ctrl+加号、Ctrl+减号、Ctrl+0：放大、缩小文字，恢复原始文字大小（100、125、150、200 %）</translation>
    </message>
    <message>
        <source>F11: full screen (F11 or Escape leaves it)</source>
        <translation>F11：全屏（按 F11 或 Esc 退出全屏）</translation>
    </message>
    <message>
        <source>Menu key or right click: all of these in a menu</source>
        <translation>菜单键或右键单击：在菜单中列出以上全部各项</translation>
    </message>
    <message>
        <source>Paused, %1</source>
        <translation>已暂停，%1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Running at real time</source>
        <translation>以实时速度运行</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>图片已复制</translation>
    </message>
    <message>
        <source>Window copied</source>
        <translation>窗口已复制</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>Save the window</source>
        <translation>保存窗口</translation>
    </message>
    <message>
        <source>Export the data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>无法将图片转换为 PNG</translation>
    </message>
    <message>
        <source>Open a set-up or a recording</source>
        <translation>打开设置文件或录制文件</translation>
    </message>
    <message>
        <source>Save the set-up</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Set-up not opened</source>
        <translation>未打开设置文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a set-up %2 can open. Nothing was changed.</source>
        <translation>“%1”不是 %2 能打开的设置文件。未作任何更改。</translation>
    </message>
    <message>
        <source>%1 cannot replay recordings.</source>
        <translation>%1 无法回放录制文件。</translation>
    </message>
    <message>
        <source>Replaying %1</source>
        <translation>正在回放 %1</translation>
    </message>
    <message>
        <source>Set-up %1 opened</source>
        <translation>已打开设置文件 %1</translation>
    </message>
    <message>
        <source>Replay finished: the model ended as recorded</source>
        <translation>回放完成：模型的结束状态与录制时一致</translation>
    </message>
    <message>
        <source>Replay differs</source>
        <translation>回放不一致</translation>
    </message>
    <message>
        <source>The replay did not end in the state the recording ended in. The file was changed after it was saved, or another version of %1 made it.</source>
        <translation>回放的结束状态与录制结束时的状态不同。该文件在保存后被修改过，或者是由其他版本的 %1 生成的。</translation>
    </message>
    <message>
        <source>%1, a demonstration of negative-feedback control.</source>
        <translation>%1，负反馈控制演示。</translation>
    </message>
    <message>
        <source>set-up</source>
        <translation>设置文件</translation>
    </message>
    <message>
        <source>A set-up (.corvale) or a recording to replay (.corvale-recording) to open at start.</source>
        <translation>启动时要打开的设置文件（.corvale）或要回放的录制文件（.corvale-recording）。</translation>
    </message>
    <message>
        <source>[set-up]</source>
        <translation>[设置文件]</translation>
    </message>
    <message>
        <source>%1: one set-up at most.</source>
        <translation>%1：最多只能给出一个设置文件。</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.
A file already there was left as it was.</source>
        <translation>无法保存“%1”：%2。
已存在的文件保持原样。</translation>
    </message>
    <message>
        <source>Corvale set-ups (*.corvale);;All files (*)</source>
        <translation>Corvale 设置文件 (*.corvale);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Corvale set-ups and recordings (*.corvale *.corvale-recording);;All files (*)</source>
        <translation>Corvale 设置文件和录制文件 (*.corvale *.corvale-recording);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Corvale recordings (*.corvale-recording);;All files (*)</source>
        <translation>Corvale 录制文件 (*.corvale-recording);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>The file is larger than %1 kB; a set-up is a few hundred bytes.</source>
        <translation>文件大于 %1 kB；设置文件只有几百字节。</translation>
    </message>
    <message>
        <source>Line %1 is not text: the file holds bytes no set-up has.</source>
        <translation>第 %1 行不是文本：文件中含有设置文件中不会出现的字节。</translation>
    </message>
    <message>
        <source>Line %1: a set-up starts with &quot;corvale-setup = %2&quot;.</source>
        <translation>第 %1 行：设置文件应以“corvale-setup = %2”开头。</translation>
    </message>
    <message>
        <source>Line %1: the set-up has format version %2, and this program reads version %3. A newer Corvale wrote it.</source>
        <translation>第 %1 行：该设置文件的格式版本为 %2，而本程序读取的是版本 %3。它是由较新版本的 Corvale 写入的。</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a format version.</source>
        <translation>第 %1 行：“%2”不是格式版本号。</translation>
    </message>
    <message>
        <source>Line %1: expected &quot;key = value&quot; or &quot;end&quot;.</source>
        <translation>第 %1 行：应为“key = value”或“end”。</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a key (letters, digits and &apos;-&apos; only).</source>
        <translation>第 %1 行：“%2”不是键名（只能包含字母、数字和“-”）。</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; has no value.</source>
        <translation>第 %1 行：“%2”没有值。</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is given twice.</source>
        <translation>第 %1 行：“%2”出现了两次。</translation>
    </message>
    <message>
        <source>Line %1: this is a set-up of %2, not of %3.</source>
        <translation>第 %1 行：这是 %2 的设置文件，而不是 %3 的。</translation>
    </message>
    <message>
        <source>Line %1: the seed must be a whole number from 0 to 4294967295, not &quot;%2&quot;.</source>
        <translation>第 %1 行：种子必须是 0 到 4294967295 之间的整数，而不是“%2”。</translation>
    </message>
    <message>
        <source>Line %1: the speed must be 1, 1/2, 1/4 or 1/10, not &quot;%2&quot;.</source>
        <translation>第 %1 行：速度必须是 1、1/2、1/4 或 1/10，而不是“%2”。</translation>
    </message>
    <message>
        <source>Line %1: paused must be yes or no, not &quot;%2&quot;.</source>
        <translation>第 %1 行：paused 必须是 yes 或 no，而不是“%2”。</translation>
    </message>
    <message>
        <source>Line %1: the set-up ends without giving &quot;%2&quot;.</source>
        <translation>第 %1 行：设置文件已结束，但未给出“%2”。</translation>
    </message>
    <message>
        <source>The file stops at line %1 without its &quot;end&quot; line: it was cut short.</source>
        <translation>文件在第 %1 行中断，缺少“end”行：文件不完整。</translation>
    </message>
    <message>
        <source>Line %1: nothing may follow &quot;end&quot;.</source>
        <translation>第 %1 行：“end”之后不能再有任何内容。</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; no recording is that long.</source>
        <translation>文件大于 %1 MB；没有这么长的录制文件。</translation>
    </message>
    <message>
        <source>Line %1: after its set-up a recording goes on with &quot;recording = %2&quot;.</source>
        <translation>第 %1 行：录制文件在其设置部分之后应接着“recording = %2”。</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; comes before any &quot;at = TICK&quot; line.</source>
        <translation>第 %1 行：“%2”出现在所有“at = TICK”行之前。</translation>
    </message>
    <message>
        <source>Line %1: a tick must be a whole number from 0 on, not &quot;%2&quot;.</source>
        <translation>第 %1 行：节拍必须是从 0 开始的整数，而不是“%2”。</translation>
    </message>
    <message>
        <source>Line %1: tick %2 is past the longest recording, %3 ticks.</source>
        <translation>第 %1 行：节拍 %2 超出了最长录制长度（%3 个节拍）。</translation>
    </message>
    <message>
        <source>Line %1: tick %2 comes before the tick of the line above it: the recording is out of order.</source>
        <translation>第 %1 行：节拍 %2 早于上一行的节拍：录制内容顺序错乱。</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a recorded input (restart, input.NAME, ask.NAME or control.NAME).</source>
        <translation>第 %1 行：“%2”不是录制的输入（restart、input.NAME、ask.NAME 或 control.NAME）。</translation>
    </message>
    <message>
        <source>Line %1: a recording begins with &quot;at = 0&quot; and its &quot;restart&quot;.</source>
        <translation>第 %1 行：录制文件应以“at = 0”及其“restart”开头。</translation>
    </message>
    <message>
        <source>Line %1: the check value must be 16 hexadecimal digits, not &quot;%2&quot;.</source>
        <translation>第 %1 行：校验值必须是 16 位十六进制数字，而不是“%2”。</translation>
    </message>
    <message>
        <source>Line %1: a recording ends with &quot;ticks&quot;, &quot;check&quot; and &quot;end&quot;, in that order.</source>
        <translation>第 %1 行：录制文件应依次以“ticks”、“check”和“end”结尾。</translation>
    </message>
    <message>
        <source>Line %1: %2 has no input &quot;%3&quot; that takes &quot;%4&quot;.</source>
        <translation>第 %1 行：%2 没有可接受“%4”的输入“%3”。</translation>
    </message>
    <message>
        <source>Line %1: %2 has no control &quot;%3&quot;.</source>
        <translation>第 %1 行：%2 没有控件“%3”。</translation>
    </message>
    <message>
        <source>Line %1: the set-up ends without a value for the control &quot;%2&quot;.</source>
        <translation>第 %1 行：设置文件已结束，但未给出控件“%2”的值。</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; must be a number (with a point), not &quot;%3&quot;.</source>
        <translation>第 %1 行：“%2”必须是数字（使用小数点），而不是“%3”。</translation>
    </message>
    <message>
        <source>Line %1: %2 is outside the range of &quot;%3&quot;, %4.</source>
        <translation>第 %1 行：%2 超出了“%3”的范围 %4。</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; must be one of %3, not &quot;%4&quot;.</source>
        <translation>第 %1 行：“%2”必须是 %3 之一，而不是“%4”。</translation>
    </message>
    <message>
        <source>It is a folder, not a set-up file.</source>
        <translation>它是文件夹，不是设置文件。</translation>
    </message>
    <message>
        <source>It is not a file but a device or a pipe.</source>
        <translation>它不是文件，而是设备或管道。</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>无法读取：%1。</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Step one tick back</source>
        <translation>后退一个节拍</translation>
    </message>
    <message>
        <source>Go back in time...</source>
        <translation>时间回溯…</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Save recording...</source>
        <translation>保存录制文件…</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>接管</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Goes back and forth over the recent past while paused; resuming goes on from the moment shown</source>
        <translation>暂停时可在最近的历史中前后移动；继续运行后从所显示的时刻接着进行</translation>
    </message>
    <message>
        <source>B: one tick back while paused</source>
        <translation>B：暂停时后退一个节拍</translation>
    </message>
    <message>
        <source>H: the history bar (arrows, Page Up, Page Down, Home, End go back and forth)</source>
        <translation>H：历史条（方向键、Page Up、Page Down、Home、End 可前后移动）</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R: start recording from a fresh start, or stop</source>
        <translation>Ctrl+Shift+R：从全新的初始状态开始录制，或停止录制</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R: save the recording</source>
        <translation>Ctrl+Alt+R：保存录制文件</translation>
    </message>
    <message>
        <source>T: take over from a replay and go on live</source>
        <translation>T：从回放中接管并实时继续</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>录制已停止</translation>
    </message>
    <message>
        <source>Recording from a fresh start</source>
        <translation>从全新的初始状态开始录制</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>保存录制文件</translation>
    </message>
    <message>
        <source>Replay stopped: going on live from here</source>
        <translation>回放已停止：从此处实时继续</translation>
    </message>
    <message>
        <source>Replay %1 of %2 s</source>
        <translation>回放 %1 s，共 %2 s</translation>
    </message>
    <message>
        <source>Replay ended as recorded</source>
        <translation>回放结束，与录制一致</translation>
    </message>
    <message>
        <source>%1 s back: resuming drops what came after</source>
        <translation>后退 %1 s：继续运行将丢弃此后的内容</translation>
    </message>
    <message>
        <source>%1 s back of %2 s kept</source>
        <translation>后退 %1 s（共保留 %2 s）</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>The language to speak (de, es, fr, pt_BR, zh_CN, en), in place of the desktop&apos;s.</source>
        <translation>界面使用的语言（de、es、fr、pt_BR、zh_CN、en），取代桌面环境的语言。</translation>
    </message>
    <message>
        <source>language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>shell::TAboutBox</name>
    <message>
        <source>Corvale: interactive demonstrations of
negative-feedback control, written to
accompany the textbook.</source>
        <extracomment>The About box&apos;s credits, three lines of about 40 characters.</extracomment>
        <translation>Corvale：负反馈控制的
交互式演示程序，
为配合教科书而编写。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>程序：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
</context>
<context>
    <name>shell::TInstructForm</name>
    <message>
        <source>Instructions</source>
        <translation>使用说明</translation>
    </message>
</context>
<context>
    <name>zolkin</name>
    <message>
        <source>X %1, Y %2, Z %3</source>
        <extracomment>A point in the arm&apos;s space: its X, Y and Z in arm units.</extracomment>
        <translation>X %1，Y %2，Z %3</translation>
    </message>
    <message>
        <source>The arm reaching for the target. Hand at %1; target at %2; %3 apart.</source>
        <translation>手臂伸向目标。手位于 %1；目标位于 %2；相距 %3。</translation>
    </message>
    <message>
        <source>View turned %1 about the vertical axis and %2 about the horizontal axis.</source>
        <translation>视图绕竖直轴转动 %1，绕水平轴转动 %2。</translation>
    </message>
    <message>
        <source>Target X %1, Y %2. Arrow keys move it as a drag does, Shift in larger steps.</source>
        <translation>目标 X %1，Y %2。方向键可像拖动一样移动目标，按住 Shift 则步长更大。</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <extracomment>An angle spoken by a screen reader, with one decimal.</extracomment>
        <translation>%1 度</translation>
    </message>
    <message>
        <source>%1 units</source>
        <extracomment>A length spoken by a screen reader, in the arm&apos;s units of length.</extracomment>
        <translation>%1 个单位</translation>
    </message>
</context>
<context>
    <name>zolkin::TMainForm</name>
    <message>
        <source>Zolkin Demonstration</source>
        <translation>Zolkin 演示</translation>
    </message>
    <message>
        <source>Rotate View About Horizontal Axis</source>
        <extracomment>Caption drawn turned upwards beside the slider that tilts the view.</extracomment>
        <translation>绕水平轴旋转视图</translation>
    </message>
    <message>
        <source>Arrow keys on the target area: move the target as a drag does</source>
        <translation>目标区域上的方向键：像拖动一样移动目标</translation>
    </message>
    <message>
        <source>Shift+arrow keys on the target area: move the target in larger steps</source>
        <translation>目标区域上的 Shift+方向键：以较大步长移动目标</translation>
    </message>
    <message>
        <source>Hand Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>手部俯仰 R</translation>
    </message>
    <message>
        <source>Hand Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>手部俯仰</translation>
    </message>
    <message>
        <source>Hand Roll R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>手部横滚 R</translation>
    </message>
    <message>
        <source>Hand Roll</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>手部横滚</translation>
    </message>
    <message>
        <source>Hand Yaw R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>手部偏航 R</translation>
    </message>
    <message>
        <source>Hand Yaw</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>手部偏航</translation>
    </message>
    <message>
        <source>Wrist Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>腕部俯仰 R</translation>
    </message>
    <message>
        <source>Wrist Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>腕部俯仰</translation>
    </message>
    <message>
        <source>Elbow Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>肘部俯仰 R</translation>
    </message>
    <message>
        <source>Elbow Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>肘部俯仰</translation>
    </message>
    <message>
        <source>Shoulder Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>肩部俯仰 R</translation>
    </message>
    <message>
        <source>Shoulder Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>肩部俯仰</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <extracomment>A diagnostic label: an angle&apos;s name (padded by the program) and its value in degrees.</extracomment>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Hand Pitch</source>
        <comment>screen-reader name of a slider</comment>
        <translation>手部俯仰</translation>
    </message>
    <message>
        <source>Hand Yaw</source>
        <comment>screen-reader name of a slider</comment>
        <translation>手部偏航</translation>
    </message>
    <message>
        <source>Hand Roll</source>
        <comment>screen-reader name of a slider</comment>
        <translation>手部横滚</translation>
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
        <translation>目标 X 和 Y</translation>
    </message>
    <message>
        <source>Arm and target</source>
        <comment>screen-reader name of the arm picture</comment>
        <translation>手臂和目标</translation>
    </message>
    <message>
        <source>View angles</source>
        <comment>screen-reader name of the strip beside the picture</comment>
        <translation>视角</translation>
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
        <translation>Zolkin 演示</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <comment>group box: the left column</comment>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: About and Exit</comment>
        <translation>程序</translation>
    </message>
    <message>
        <source>About . . .</source>
        <translation>关于…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Gain Settings</source>
        <translation>增益设置</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <comment>button: the gains back to their defaults</comment>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Target Position Controls</source>
        <translation>目标位置控制</translation>
    </message>
    <message>
        <source>Target X and Y (Drag)</source>
        <comment>caption of the area dragged to move the target</comment>
        <translation>目标 X 和 Y（拖动）</translation>
    </message>
    <message>
        <source>Target Z</source>
        <comment>slider caption: the target&apos;s distance along Z</comment>
        <translation>目标 Z</translation>
    </message>
    <message>
        <source>Display Panel</source>
        <translation>显示面板</translation>
    </message>
    <message>
        <source>Rotate View About Vertical Axis</source>
        <comment>caption under the slider that turns the view</comment>
        <translation>绕竖直轴旋转视图</translation>
    </message>
    <message>
        <source>Arm Controls</source>
        <translation>手臂控制</translation>
    </message>
    <message>
        <source>Hand</source>
        <comment>group box: the hand&apos;s three sliders</comment>
        <translation>手部</translation>
    </message>
    <message>
        <source>Pitch</source>
        <comment>slider caption: the hand&apos;s pitch</comment>
        <translation>俯仰</translation>
    </message>
    <message>
        <source>Yaw</source>
        <comment>slider caption: the hand&apos;s yaw</comment>
        <translation>偏航</translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>slider caption: the hand&apos;s roll</comment>
        <translation>横滚</translation>
    </message>
    <message>
        <source>Arm</source>
        <comment>group box: the shoulder slider</comment>
        <translation>手臂</translation>
    </message>
    <message>
        <source>Shoulder Roll</source>
        <comment>slider caption: the shoulder&apos;s roll</comment>
        <translation>肩部横滚</translation>
    </message>
</context>
</TS>

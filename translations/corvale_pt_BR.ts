<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ardenwick::TMainForm</name>
    <message>
        <source>Control Pad slider</source>
        <translation>Controle deslizante do Bloco de Controle</translation>
    </message>
    <message>
        <source>Run time in seconds</source>
        <translation>Tempo da rodada em segundos</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Estado da rodada</translation>
    </message>
    <message>
        <source>%1 graph</source>
        <extracomment>Name of a graph picture; %1 is its characteristic.</extracomment>
        <translation>Gráfico de %1</translation>
    </message>
    <message>
        <source>Started, recording begins in %1 s</source>
        <translation>Iniciado, a gravação começa em %1 s</translation>
    </message>
    <message>
        <source>Recording, %1 of 60 s</source>
        <translation>Gravando, %1 de 60 s</translation>
    </message>
    <message>
        <source>Practice; the last run&apos;s controlled characteristic: %1</source>
        <translation>Prática; característica controlada na última rodada: %1</translation>
    </message>
    <message>
        <source>Practice; the last run showed no controlled characteristic</source>
        <translation>Prática; a última rodada não mostrou nenhuma característica controlada</translation>
    </message>
    <message>
        <source>%1. Position %2 (-1000 to 1000), axis orientation %3 (-1000 to 1000), shape %4 (-800 to 800); Control Pad %5 (-600 to 600).</source>
        <translation>%1. Posição %2 (-1000 a 1000), orientação do eixo %3 (-1000 a 1000), forma %4 (-800 a 800); Bloco de Controle %5 (-600 a 600).</translation>
    </message>
    <message>
        <source>%1 graph: empty while a run records.</source>
        <translation>Gráfico de %1: vazio enquanto uma rodada é gravada.</translation>
    </message>
    <message>
        <source>%1 graph: empty until a run is recorded.</source>
        <translation>Gráfico de %1: vazio até que uma rodada seja gravada.</translation>
    </message>
    <message>
        <source>%1 graph of the last run: the characteristic in black, its disturbance in green, the Control Pad in red. %2.</source>
        <translation>Gráfico de %1 da última rodada: a característica em preto, sua perturbação em verde, o Bloco de Controle em vermelho. %2.</translation>
    </message>
    <message>
        <source>Analysis result: no characteristic was controlled; none is highlighted.</source>
        <translation>Resultado da análise: nenhuma característica foi controlada; nenhuma está destacada.</translation>
    </message>
    <message>
        <source>Analysis result: the controlled characteristic is %1, highlighted yellow (Disturbance vs Mouse %2).</source>
        <translation>Resultado da análise: a característica controlada é %1, destacada em amarelo (Perturbação vs Mouse %2).</translation>
    </message>
    <message>
        <source>Up, Down on the Control Pad: move it %1 units; hold to keep it moving</source>
        <translation>Seta para cima, Seta para baixo no Bloco de Controle: movê-lo %1 unidades; mantenha pressionada para continuar movendo</translation>
    </message>
    <message>
        <source>Page Up, Page Down on the Control Pad: move it %1 units</source>
        <translation>Page Up, Page Down no Bloco de Controle: movê-lo %1 unidades</translation>
    </message>
    <message>
        <source>Home, End on the Control Pad: to its top (-600), its bottom (600)</source>
        <translation>Home, End no Bloco de Controle: ao topo (-600), à base (600)</translation>
    </message>
    <message>
        <source>Start: a run begins and the focus goes to the Control Pad</source>
        <translation>Iniciar: uma rodada começa e o foco vai para o Bloco de Controle</translation>
    </message>
    <message>
        <source>Recording</source>
        <comment>run status</comment>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Plotting</source>
        <comment>run status</comment>
        <translation>Traçando</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>run status</comment>
        <translation>Prática</translation>
    </message>
    <message>
        <source>Started</source>
        <comment>run status</comment>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>group: correlation</comment>
        <extracomment>Name of a correlation box: its group (a characteristic), then its row&apos;s label.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Object</source>
        <comment>screen-reader name of the object picture</comment>
        <translation>Objeto</translation>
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
        <translation>Gráfico de %1 da última rodada: a característica em preto, sua perturbação em verde, o Bloco de Controle em vermelho. %2. Destacada em amarelo: a característica controlada.</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>characteristic of the object</comment>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Axis Orientation</source>
        <comment>characteristic of the object</comment>
        <translation>Orientação do Eixo</translation>
    </message>
    <message>
        <source>Shape</source>
        <comment>characteristic of the object</comment>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Ardenwick Demo</source>
        <translation>Demonstração Ardenwick</translation>
    </message>
    <message>
        <source>Ardenwick Demonstration</source>
        <translation>Demonstração Ardenwick</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Painel de Controle</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box of the Instructions, About and Exit buttons</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>About. . .</source>
        <translation>Sobre. . .</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Graph Key</source>
        <translation>Legenda dos Gráficos</translation>
    </message>
    <message>
        <source>Line Colors</source>
        <comment>heading of the graph key</comment>
        <translation>Cores das Linhas</translation>
    </message>
    <message>
        <source>Object Aspect</source>
        <comment>graph key: the black line</comment>
        <translation>Aspecto do Objeto</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <comment>graph key: the green line</comment>
        <translation>Perturbação</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <comment>graph key: the red line</comment>
        <translation>Posição do Mouse</translation>
    </message>
    <message>
        <source>Analysis Result</source>
        <comment>heading of the graph key</comment>
        <translation>Resultado da Análise</translation>
    </message>
    <message>
        <source>Controlled Variable</source>
        <comment>graph key, first line</comment>
        <extracomment>Graph key, first of two lines read together: &quot;Controlled Variable highlighted yellow&quot;.</extracomment>
        <translation>Variável Controlada</translation>
    </message>
    <message>
        <source>highlighted yellow</source>
        <comment>graph key, second line</comment>
        <extracomment>Graph key, second of two lines read together: &quot;Controlled Variable highlighted yellow&quot;.</extracomment>
        <translation>destacada em amarelo</translation>
    </message>
    <message>
        <source>Control Pad</source>
        <translation>Bloco de Controle</translation>
    </message>
    <message>
        <source>Record Run</source>
        <translation>Gravar Rodada</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button: begin a recorded run</comment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>button: stop the recorded run</comment>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>group box of the run status</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Fit Model</source>
        <translation>Ajustar Modelo</translation>
    </message>
    <message>
        <source>Disturbance vs Mouse</source>
        <comment>correlation of a disturbance and the mouse</comment>
        <translation>Perturbação vs Mouse</translation>
    </message>
    <message>
        <source>Position vs Disturbance</source>
        <translation>Posição vs Perturbação</translation>
    </message>
    <message>
        <source>Position vs Mouse</source>
        <translation>Posição vs Mouse</translation>
    </message>
    <message>
        <source>Orientation vs Disturbance</source>
        <translation>Orientação vs Perturbação</translation>
    </message>
    <message>
        <source>Orientation vs Mouse</source>
        <translation>Orientação vs Mouse</translation>
    </message>
    <message>
        <source>Shape vs Disturbance</source>
        <translation>Forma vs Perturbação</translation>
    </message>
    <message>
        <source>Shape vs Mouse</source>
        <translation>Forma vs Mouse</translation>
    </message>
</context>
<context>
    <name>ardenwick::TModelingForm</name>
    <message>
        <source>Model display</source>
        <translation>Exibição do modelo</translation>
    </message>
    <message>
        <source>gain %1 per second</source>
        <translation>ganho %1 por segundo</translation>
    </message>
    <message>
        <source>Up, Down in Gain X 10 or Reference: one step more, less</source>
        <translation>Seta para cima, Seta para baixo em Ganho X 10 ou Referência: um passo a mais, a menos</translation>
    </message>
    <message>
        <source>Page Up, Page Down in Gain X 10 or Reference: ten steps</source>
        <translation>Page Up, Page Down em Ganho X 10 ou Referência: dez passos</translation>
    </message>
    <message>
        <source>Arrow keys in Characteristic: another characteristic</source>
        <translation>Setas em Característica: outra característica</translation>
    </message>
    <message>
        <source>Escape: close the window</source>
        <translation>Esc: fechar a janela</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>radio button: model the position</comment>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Axis Orientation</source>
        <comment>radio button: model the axis orientation</comment>
        <translation>Orientação do Eixo</translation>
    </message>
    <message>
        <source>Shape</source>
        <comment>radio button: model the shape</comment>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Model Fitting</source>
        <translation>Ajuste do Modelo</translation>
    </message>
    <message>
        <source>Model Display</source>
        <translation>Exibição do Modelo</translation>
    </message>
    <message>
        <source>Actual Mouse</source>
        <comment>legend: the red line</comment>
        <translation>Mouse Real</translation>
    </message>
    <message>
        <source>Model Mouse</source>
        <comment>legend: the lime line</comment>
        <translation>Mouse do Modelo</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>legend: the black line, actual less model mouse</comment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Model Parameters</source>
        <translation>Parâmetros do Modelo</translation>
    </message>
    <message>
        <source>Gain X 10</source>
        <comment>caption of the gain up-down: ten times the gain</comment>
        <translation>Ganho X 10</translation>
    </message>
    <message>
        <source>Reference</source>
        <comment>caption of the model&apos;s reference up-down</comment>
        <translation>Referência</translation>
    </message>
    <message>
        <source>RMS Error, % of Range</source>
        <translation>Erro RMS, % da Faixa</translation>
    </message>
    <message>
        <source>Characteristic</source>
        <comment>group box: which characteristic to model</comment>
        <translation>Característica</translation>
    </message>
    <message>
        <source>Actual mouse in red, model mouse in lime, their error in black, over the run; model of no characteristic chosen, the last curve, gain %1 per second, reference %2; RMS error %3 % of range.</source>
        <translation>Mouse real em vermelho, mouse do modelo em verde-limão, o erro entre eles em preto, ao longo da rodada; modelo sem característica escolhida, a última curva, ganho %1 por segundo, referência %2; erro RMS %3 % da faixa.</translation>
    </message>
    <message>
        <source>Actual mouse in red, model mouse in lime, their error in black, over the run; model of the %1 disturbance, gain %2 per second, reference %3; RMS error %4 % of range.</source>
        <extracomment>%1 is the chosen characteristic, as its radio button reads.</extracomment>
        <translation>Mouse real em vermelho, mouse do modelo em verde-limão, o erro entre eles em preto, ao longo da rodada; modelo da perturbação de %1, ganho %2 por segundo, referência %3; erro RMS %4 % da faixa.</translation>
    </message>
</context>
<context>
    <name>dravik::TMainForm</name>
    <message>
        <source>Turn &amp;Control OFF</source>
        <translation>Desligar &amp;Controle</translation>
    </message>
    <message>
        <source>Turn &amp;Control ON</source>
        <translation>Ligar &amp;Controle</translation>
    </message>
    <message>
        <source>Turn &amp;Force OFF</source>
        <translation>Desligar &amp;Força</translation>
    </message>
    <message>
        <source>Turn &amp;Force ON</source>
        <translation>Ligar &amp;Força</translation>
    </message>
    <message>
        <source>Cart and pendulum with the reference line</source>
        <translation>Carrinho e pêndulo com a linha de referência</translation>
    </message>
    <message>
        <source>%1 steps, %2 s</source>
        <extracomment>the impulse length: a number of simulation steps and the seconds they last</extracomment>
        <translation>%1 passos, %2 s</translation>
    </message>
    <message>
        <source>upright</source>
        <extracomment>the pendulum&apos;s lean, in &quot;Cart at %1 m, pendulum %2, ...&quot;</extracomment>
        <translation>na vertical</translation>
    </message>
    <message>
        <source>%1 degrees left of upright</source>
        <translation>%1 graus à esquerda da vertical</translation>
    </message>
    <message>
        <source>%1 degrees right of upright</source>
        <translation>%1 graus à direita da vertical</translation>
    </message>
    <message>
        <source>Cart at %1 m, pendulum %2, bob at %3 m; reference %4 m.</source>
        <translation>Carrinho em %1 m, pêndulo %2, massa em %3 m; referência %4 m.</translation>
    </message>
    <message>
        <source>Positions over time, drawn up to column %1 of %2: bob position reference %3 m in red, bob position %4 m in green, cart position %5 m in blue.</source>
        <translation>Posições ao longo do tempo, traçadas até a coluna %1 de %2: referência de posição da massa %3 m em vermelho, posição da massa %4 m em verde, posição do carrinho %5 m em azul.</translation>
    </message>
    <message>
        <source>Left, Right on the pendulum picture: move the reference line 5 cm</source>
        <translation>Seta para a esquerda, Seta para a direita na figura do pêndulo: mover a linha de referência 5 cm</translation>
    </message>
    <message>
        <source>Shift+Left, Shift+Right on the pendulum picture: move it 50 cm</source>
        <translation>Shift+Seta para a esquerda, Shift+Seta para a direita na figura do pêndulo: movê-la 50 cm</translation>
    </message>
    <message>
        <source>Home on the pendulum picture: the reference line to the middle</source>
        <translation>Home na figura do pêndulo: a linha de referência ao centro</translation>
    </message>
    <message>
        <source>Up, Down in Impulse Length: 100 steps longer, shorter</source>
        <translation>Seta para cima, Seta para baixo em Duração do Impulso: 100 passos a mais, a menos</translation>
    </message>
    <message>
        <source>Alt+C, Alt+F, Alt+I: control, steady force, impulse</source>
        <translation>Alt+C, Alt+F, Alt+I: controle, força constante, impulso</translation>
    </message>
    <message>
        <source>Alt+R, Alt+X: reset, exit</source>
        <translation>Alt+R, Alt+S: reiniciar, sair</translation>
    </message>
    <message>
        <source>Dravik Demonstration</source>
        <translation>Demonstração Dravik</translation>
    </message>
    <message>
        <source>Display Panel</source>
        <translation>Painel de Exibição</translation>
    </message>
    <message>
        <source>To Change Bob Position Reference, Drag Red Reference Line Using Mouse</source>
        <translation>Para mudar a referência da massa, arraste a linha vermelha com o mouse</translation>
    </message>
    <message>
        <source>Position as a Function of Time</source>
        <extracomment>caption under the time graph of the three positions</extracomment>
        <translation>Posição em Função do Tempo</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Painel de Controle</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>group box of the About, Exit and Reset buttons</extracomment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>About ...</source>
        <extracomment>button: opens the About window</extracomment>
        <translation>Sobre ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>button: ends the program</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>button: the pendulum back to its start</extracomment>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>group box of the control, force and impulse buttons</extracomment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Impulse Length</source>
        <extracomment>caption of the spin box: how many steps an impulse on the bob lasts</extracomment>
        <translation>Duração do Impulso</translation>
    </message>
    <message>
        <source>Deliver &amp;Impulse</source>
        <translation>Aplicar &amp;Impulso</translation>
    </message>
    <message>
        <source>Graph Legend</source>
        <extracomment>caption over the three coloured names of the time graph&apos;s traces</extracomment>
        <translation>Legenda do Gráfico</translation>
    </message>
    <message>
        <source>Bob Position Reference</source>
        <translation>Ref. de Posição da Massa</translation>
    </message>
    <message>
        <source>Bob Position</source>
        <translation>Posição da Massa</translation>
    </message>
    <message>
        <source>Cart Position</source>
        <translation>Posição do Carrinho</translation>
    </message>
    <message>
        <source>Control off: nothing balances the pendulum, and the red reference line stays at %1 m.</source>
        <translation>Controle desligado: nada equilibra o pêndulo, e a linha vermelha de referência fica em %1 m.</translation>
    </message>
    <message>
        <source>A steady push of 1 N to the right on the bob.</source>
        <translation>Um empurrão constante de 1 N para a direita na massa.</translation>
    </message>
    <message>
        <source>An impulse pushes the bob to the right.</source>
        <translation>Um impulso empurra a massa para a direita.</translation>
    </message>
</context>
<context>
    <name>fenwold</name>
    <message>
        <source>Decibels</source>
        <extracomment>Bode plot: title of the left scale, the amplitude ratio (red), read upwards</extracomment>
        <translation>Decibéis</translation>
    </message>
    <message>
        <source>Degrees</source>
        <extracomment>Bode plot: title of the right scale, the phase (blue), read upwards</extracomment>
        <translation>Graus</translation>
    </message>
    <message>
        <source>Radians/Second</source>
        <extracomment>Bode plot: title of the frequency axis under the plot</extracomment>
        <translation>Radianos/Segundo</translation>
    </message>
    <message>
        <source>mass</source>
        <extracomment>word on the block in the picture of the load (short: about 8 letters fit)</extracomment>
        <translation>massa</translation>
    </message>
    <message>
        <source>damping</source>
        <extracomment>word beside the damper in the picture of the load (short: about 9 letters fit)</extracomment>
        <translation>amortec.</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>word under the target pointer&apos;s arrow in the picture of the load (about 9 letters fit)</extracomment>
        <translation>alvo</translation>
    </message>
    <message>
        <source>Proportional Load</source>
        <extracomment>title over a Bode plot: the load is a spring alone (force proportional to position)</extracomment>
        <translation>Carga Proporcional</translation>
    </message>
    <message>
        <source>Single-Integral Load</source>
        <extracomment>title over a Bode plot: the load is a damper alone (position the integral of force)</extracomment>
        <translation>Carga de Integral Simples</translation>
    </message>
    <message>
        <source>Double-Integral Load</source>
        <extracomment>title over a Bode plot: the load is a mass alone (position the double integral of force)</extracomment>
        <translation>Carga de Integral Dupla</translation>
    </message>
</context>
<context>
    <name>fenwold::TMainForm</name>
    <message>
        <source>Target %1</source>
        <extracomment>what a screen reader says for the target slider; %1 is its value</extracomment>
        <translation>Alvo %1</translation>
    </message>
    <message>
        <source>Picture of the load</source>
        <translation>Figura da carga</translation>
    </message>
    <message>
        <source>Time plot of the step response</source>
        <translation>Gráfico no tempo da resposta ao degrau</translation>
    </message>
    <message>
        <source>Bode plot, %1</source>
        <extracomment>screen-reader name of a Bode plot; %1 is the load&apos;s title, as above the plot</extracomment>
        <translation>Diagrama de Bode, %1</translation>
    </message>
    <message>
        <source>A mass on a spring and a damper, pushed by the controller&apos;s force. Load mass %1, spring %2, damping %3.</source>
        <translation>Uma massa sobre uma mola e um amortecedor, empurrada pela força do controlador. Massa da carga %1, mola %2, amortecimento %3.</translation>
    </message>
    <message>
        <source>Empty: no run yet.</source>
        <translation>Vazio: ainda não houve simulação.</translation>
    </message>
    <message>
        <source>The target steps to %1 at %2 seconds; %3 seconds shown. Position (red) peaks at %4; at the end position %5, velocity %6, force %7.</source>
        <translation>O alvo salta para %1 em %2 segundos; %3 segundos mostrados. A posição (vermelho) atinge o pico de %4; no final, posição %5, velocidade %6, força %7.</translation>
    </message>
    <message>
        <source>Empty axes: not measured yet.</source>
        <translation>Eixos vazios: ainda não medido.</translation>
    </message>
    <message>
        <source>at %1 radians per second, ratio %2 and phase %3 degrees</source>
        <extracomment>one marked point of a Bode plot, for a screen reader (two fill the sentence below)</extracomment>
        <translation>em %1 radianos por segundo, razão %2 e fase %3 graus</translation>
    </message>
    <message>
        <source>Left, Right on a gain or load slider: one step down, up</source>
        <translation>Seta para a esquerda, Seta para a direita em um controle deslizante de ganho ou de carga: um passo abaixo, acima</translation>
    </message>
    <message>
        <source>Up, Down on Adjust Ref. Pos.: target 5 higher, lower</source>
        <translation>Seta para cima, Seta para baixo em Ajuste Pos. Ref.: alvo 5 acima, abaixo</translation>
    </message>
    <message>
        <source>Page Up, Page Down on Adjust Ref. Pos.: target 50 higher, lower</source>
        <translation>Page Up, Page Down em Ajuste Pos. Ref.: alvo 50 acima, abaixo</translation>
    </message>
    <message>
        <source>Space on Update Bode Plots: measure the three loads (the window waits)</source>
        <translation>Espaço em Atualizar Diagramas: medir as três cargas (a janela aguarda)</translation>
    </message>
    <message>
        <source>Position Gain</source>
        <extracomment>slider caption: the controller&apos;s gain on the position error</extracomment>
        <translation>Ganho de Posição</translation>
    </message>
    <message>
        <source>Velocity Gain</source>
        <extracomment>slider caption: the controller&apos;s gain on the velocity error</extracomment>
        <translation>Ganho de Velocidade</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>slider caption: the load&apos;s mass</extracomment>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Spring</source>
        <extracomment>slider caption: the load&apos;s spring constant</extracomment>
        <translation>Mola</translation>
    </message>
    <message>
        <source>Damping</source>
        <extracomment>slider caption: the load&apos;s damping</extracomment>
        <translation>Amortecimento</translation>
    </message>
    <message>
        <source>%1 value</source>
        <extracomment>screen-reader name of a slider&apos;s value box; %1 is the slider&apos;s caption</extracomment>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <source>Adjust Ref. Pos.</source>
        <extracomment>caption of the target slider, in two lines beside it (&quot;Ref. Pos.&quot;: reference position)</extracomment>
        <translation>Ajuste Pos. Ref.</translation>
    </message>
    <message>
        <source>Target position value</source>
        <translation>Valor da posição do alvo</translation>
    </message>
    <message>
        <source>Fenwold Demonstration</source>
        <translation>Demonstração Fenwold</translation>
    </message>
    <message>
        <source>Force over position error: %1; %2.</source>
        <extracomment>a Bode plot for a screen reader: %1 its lowest frequency&apos;s point, %2 its highest&apos;s</extracomment>
        <translation>Força sobre erro de posição: %1; %2.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Painel de Controle</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: the program&apos;s own buttons</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Instructions...</source>
        <translation>Instruções...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Adjust Gains</source>
        <translation>Ajustar Ganhos</translation>
    </message>
    <message>
        <source>Adjust Load Parameters</source>
        <translation>Ajustar Parâmetros da Carga</translation>
    </message>
    <message>
        <source>Time Plot</source>
        <translation>Gráfico no Tempo</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>group box: the colours of the time plot&apos;s traces</comment>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>time plot key: the red trace</comment>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>time plot key: the green trace</comment>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>time plot key: the blue trace</comment>
        <translation>Força</translation>
    </message>
    <message>
        <source>Reference Position</source>
        <comment>time plot key: the black trace, the target</comment>
        <translation>Posição Ref.</translation>
    </message>
    <message>
        <source>Adjust Target</source>
        <translation>Ajustar Alvo</translation>
    </message>
    <message>
        <source>Bode Plots</source>
        <translation>Diagramas de Bode</translation>
    </message>
    <message>
        <source>Update Bode Plots</source>
        <translation>Atualizar Diagramas</translation>
    </message>
</context>
<context>
    <name>galdony::TMainForm</name>
    <message>
        <source>yellow</source>
        <extracomment>Spoken colour of system 1&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>Spoken colour of system 2&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>Spoken colour of system 3&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>System %1 (%2): reference %3, perception %4, error %5, output %6, disturbance %7.</source>
        <extracomment>Spoken description of one system: %1 its number, %2 its colour, then its signals&apos; values.</extracomment>
        <translation>Sistema %1 (%2): referência %3, percepção %4, erro %5, saída %6, perturbação %7.</translation>
    </message>
    <message>
        <source>Environmental variables: EV 1 %1, EV 2 %2, EV 3 %3.</source>
        <extracomment>Spoken description; EV 1 to EV 3 are the diagram&apos;s names of the variables.</extracomment>
        <translation>Variáveis ambientais: EV 1 %1, EV 2 %2, EV 3 %3.</translation>
    </message>
    <message>
        <source>Left, Right on a Reference or Disturbance slider: change it by 0.01</source>
        <translation>Seta para a esquerda, Seta para a direita em um controle deslizante de Referência ou de Perturbação: alterá-lo em 0.01</translation>
    </message>
    <message>
        <source>Page Up, Page Down on such a slider: change it by 0.10</source>
        <translation>Page Up, Page Down nesse controle deslizante: alterá-lo em 0.10</translation>
    </message>
    <message>
        <source>Home, End on such a slider: -9.99, +9.99</source>
        <translation>Home, End nesse controle deslizante: -9.99, +9.99</translation>
    </message>
    <message>
        <source>Space on Change: new random weights</source>
        <extracomment>&quot;Change&quot; is the caption of the button in the Weights box.</extracomment>
        <translation>Espaço em Alterar: novos pesos aleatórios</translation>
    </message>
    <message>
        <source>Galdony Demonstration</source>
        <translation>Demonstração Galdony</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Painel de Controle</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>Group box title: the buttons for the program itself (Instructions, About, Exit).</extracomment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>Group box title: the weights by which the systems sense and affect the environmental variables.</extracomment>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>Button in the Weights box: gives every system new random weights (a verb).</extracomment>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Live-Block Diagram</source>
        <translation>Diagrama de Blocos ao Vivo</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <extracomment>Caption over system %1&apos;s reference slider (also the slider&apos;s spoken name).</extracomment>
        <translation>Referência %1</translation>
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
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: a system&apos;s output function (its error gives its output). A short word in capitals; the block is small.</extracomment>
        <translation>SAÍDA</translation>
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
        <translation>Perturbação %1</translation>
    </message>
    <message>
        <source>Reference signal R%1</source>
        <translation>Sinal de referência R%1</translation>
    </message>
    <message>
        <source>Perceptual signal P%1</source>
        <translation>Sinal percebido P%1</translation>
    </message>
    <message>
        <source>Error signal E%1</source>
        <translation>Sinal de erro E%1</translation>
    </message>
    <message>
        <source>Input quantity Qi of system %1</source>
        <translation>Quantidade de entrada Qi do sistema %1</translation>
    </message>
    <message>
        <source>Output quantity Qo of system %1</source>
        <translation>Quantidade de saída Qo do sistema %1</translation>
    </message>
    <message>
        <source>Disturbance signal D%1</source>
        <translation>Sinal de perturbação D%1</translation>
    </message>
    <message>
        <source>Environmental variable EV %1</source>
        <extracomment>Spoken name of a value box; EV is the diagram&apos;s symbol for the variable.</extracomment>
        <translation>Variável ambiental EV %1</translation>
    </message>
    <message>
        <source>Input weight of system %1 for EV %2</source>
        <extracomment>Spoken name of a value box: %1 the system, %2 the environmental variable.</extracomment>
        <translation>Peso de entrada do sistema %1 para EV %2</translation>
    </message>
    <message>
        <source>Output weight of system %1 for EV %2</source>
        <extracomment>Spoken name of a value box: %1 the system, %2 the environmental variable.</extracomment>
        <translation>Peso de saída do sistema %1 para EV %2</translation>
    </message>
    <message>
        <source>Diagram of the three systems</source>
        <extracomment>Spoken name of the block diagram&apos;s picture.</extracomment>
        <translation>Diagrama dos três sistemas</translation>
    </message>
    <message>
        <source>Galdony Three Systems Demonstration</source>
        <translation>Demonstração Galdony de Três Sistemas</translation>
    </message>
</context>
<context>
    <name>kelvane</name>
    <message>
        <source>Cube of the three systems&apos; signals: references white, perceptual signals yellow, environmental variables aqua. References %1; perceptual signals %2.</source>
        <translation>Cubo dos sinais dos três sistemas: referências em branco, sinais percebidos em amarelo, variáveis ambientais em ciano. Referências %1; sinais percebidos %2.</translation>
    </message>
    <message>
        <source>system %1: %2, %3, %4</source>
        <extracomment>One system&apos;s three output weights in the weights table&apos;s description; the systems are numbered from 0, as in the table</extracomment>
        <translation>sistema %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Weights table with the input weights and the output weights. Determinant %1. Output weights, %2.</source>
        <translation>Tabela de pesos com os pesos de entrada e os pesos de saída. Determinante %1. Pesos de saída, %2.</translation>
    </message>
    <message>
        <source>Weights table with the reorganization weights and the output weights. Determinant %1. Output weights, %2.</source>
        <translation>Tabela de pesos com os pesos de reorganização e os pesos de saída. Determinante %1. Pesos de saída, %2.</translation>
    </message>
    <message>
        <source>; </source>
        <comment>list separator</comment>
        <extracomment>Separates the systems in the weights table&apos;s description</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Graph of the RMS error of each cycle, red ticks at reorganizations. No cycle finished yet.</source>
        <translation>Gráfico do erro RMS de cada ciclo, traços vermelhos nas reorganizações. Nenhum ciclo concluído ainda.</translation>
    </message>
    <message>
        <source>Graph of the RMS error of each cycle, red ticks at reorganizations. RMS error %1, iterations %2, reorganizations %3.</source>
        <translation>Gráfico do erro RMS de cada ciclo, traços vermelhos nas reorganizações. Erro RMS %1, iterações %2, reorganizações %3.</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <extracomment>What a rotation slider says: its angle</extracomment>
        <translation>%1 graus</translation>
    </message>
    <message>
        <source>%1, larger draws smaller</source>
        <extracomment>What the Adjust Size slider says: its position, and that a larger one draws the cube smaller</extracomment>
        <translation>%1, maior desenha menor</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>determinant range</comment>
        <extracomment>What the determinant range slider says: the lower and upper end of the range</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Reorganization %1 at iteration %2</source>
        <extracomment>Announced when a system reorganizes: the count of reorganizations, and the iteration</extracomment>
        <translation>Reorganização %1 na iteração %2</translation>
    </message>
</context>
<context>
    <name>kelvane::ErrorGraph</name>
    <message>
        <source>Red ticks indicate reorganizations</source>
        <extracomment>The error graph&apos;s key: what its red marks mean</extracomment>
        <translation>Traços vermelhos indicam reorganizações</translation>
    </message>
    <message>
        <source>Total RMS Error</source>
        <extracomment>Title of the graph of each cycle&apos;s error</extracomment>
        <translation>Erro RMS Total</translation>
    </message>
</context>
<context>
    <name>kelvane::TMainForm</name>
    <message>
        <source>Determinant = %1 to %2</source>
        <extracomment>The range of determinants the next input weights are drawn in</extracomment>
        <translation>Determinante = %1 a %2</translation>
    </message>
    <message>
        <source>Adjust Size</source>
        <translation>Ajustar Tamanho</translation>
    </message>
    <message>
        <source>Reference X-Axis</source>
        <translation>Referência Eixo X</translation>
    </message>
    <message>
        <source>Reference Y-Axis</source>
        <translation>Referência Eixo Y</translation>
    </message>
    <message>
        <source>Reference Z-Axis</source>
        <translation>Referência Eixo Z</translation>
    </message>
    <message>
        <source>3D Display</source>
        <translation>Exibição 3D</translation>
    </message>
    <message>
        <source>Weights table</source>
        <translation>Tabela de pesos</translation>
    </message>
    <message>
        <source>RMS error graph</source>
        <translation>Gráfico do erro RMS</translation>
    </message>
    <message>
        <source>Arrow keys on a Rotate slider: turn the view one degree, Page Up, Page Down ten</source>
        <translation>Setas em um controle deslizante Girar: girar a vista um grau; Page Up, Page Down: dez</translation>
    </message>
    <message>
        <source>Arrow keys on the X-, Y-, Z-Axis sliders: move the reference (Mouse Control)</source>
        <translation>Setas nos controles deslizantes Eixo X, Y, Z: mover a referência (Controle pelo Mouse)</translation>
    </message>
    <message>
        <source>Space or Enter on Pause: pause or continue</source>
        <translation>Espaço ou Enter em Pausar: pausar ou continuar</translation>
    </message>
    <message>
        <source>Kelvane Demonstration</source>
        <translation>Demonstração Kelvane</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Painel de Controle</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>About . . .</source>
        <translation>Sobre . . .</translation>
    </message>
    <message>
        <source>Simulation Speed</source>
        <translation>Velocidade da Simulação</translation>
    </message>
    <message>
        <source>Viewing Controls</source>
        <translation>Controles da Vista</translation>
    </message>
    <message>
        <source>Rotate Around X-Axis</source>
        <translation>Girar em Torno de X</translation>
    </message>
    <message>
        <source>Rotate Around Y-Axis</source>
        <translation>Girar em Torno de Y</translation>
    </message>
    <message>
        <source>Rotate Around Z-Axis</source>
        <translation>Girar em Torno de Z</translation>
    </message>
    <message>
        <source>Adjust Size ---&gt;</source>
        <extracomment>Caption left of the size slider; the arrow points at it</extracomment>
        <translation>Ajustar Tamanho -&gt;</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Restaurar Vista</translation>
    </message>
    <message>
        <source>Graph Key</source>
        <translation>Legenda do Gráfico</translation>
    </message>
    <message>
        <source>Reference Signals</source>
        <translation>Sinais de Referência</translation>
    </message>
    <message>
        <source>Perceptual Signals</source>
        <translation>Sinais Percebidos</translation>
    </message>
    <message>
        <source>Environmental Variables</source>
        <translation>Variáveis Ambientais</translation>
    </message>
    <message>
        <source>Signal Reference Pattern</source>
        <translation>Padrão de Referência</translation>
    </message>
    <message>
        <source>Lissajous Pattern</source>
        <translation>Padrão de Lissajous</translation>
    </message>
    <message>
        <source>Cross Axes</source>
        <translation>Eixos Cruzados</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>Controle pelo Mouse</translation>
    </message>
    <message>
        <source>Mouse-Operated Reference Controls</source>
        <translation>Controles de Referência pelo Mouse</translation>
    </message>
    <message>
        <source>Random Input Weights</source>
        <translation>Pesos de Entrada Aleatórios</translation>
    </message>
    <message>
        <source>Get New Weights</source>
        <translation>Obter Novos Pesos</translation>
    </message>
    <message>
        <source>Set Determinant Range</source>
        <translation>Faixa do Determinante</translation>
    </message>
    <message>
        <source>RMS Error</source>
        <translation>Erro RMS</translation>
    </message>
    <message>
        <source>Reorganizations</source>
        <translation>Reorganizações</translation>
    </message>
    <message>
        <source>Reorganization Mode</source>
        <translation>Modo de Reorganização</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>button: pause the simulation</comment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>button: continue the paused simulation</comment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: the program&apos;s buttons</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button: end the program</comment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>simulation speed</comment>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Slow</source>
        <comment>simulation speed</comment>
        <translation>Lento</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <comment>slider: the reference on the X axis</comment>
        <translation>Eixo X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <comment>slider: the reference on the Y axis</comment>
        <translation>Eixo Y</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <comment>slider: the reference on the Z axis</comment>
        <translation>Eixo Z</translation>
    </message>
    <message>
        <source>Weights</source>
        <comment>group box: the weights table and its controls</comment>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Weights</source>
        <comment>radio group: which weights the table shows</comment>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>radio button: show the input weights</comment>
        <translation>Entr.</translation>
    </message>
    <message>
        <source>Reorg</source>
        <comment>radio button: show the reorganization weights</comment>
        <translation>Reorg.</translation>
    </message>
    <message>
        <source>Reorganization</source>
        <comment>group box: the error graph and the counters</comment>
        <translation>Reorganização</translation>
    </message>
    <message>
        <source>Iterations</source>
        <comment>counter: cycles finished</comment>
        <translation>Iterações</translation>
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
        <translation>Pesos de Entrada</translation>
    </message>
    <message>
        <source>Reorganization Weights</source>
        <extracomment>Title over the weights table&apos;s upper block of numbers, when it shows the reorganization weights</extracomment>
        <translation>Pesos de Reorganização</translation>
    </message>
    <message>
        <source>System %1:</source>
        <extracomment>Row label in the weights table; the systems are numbered from 0</extracomment>
        <translation>Sistema %1:</translation>
    </message>
    <message>
        <source>Output Weights</source>
        <extracomment>Title over the weights table&apos;s lower block of numbers</extracomment>
        <translation>Pesos de Saída</translation>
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
        <translation>Demonstração %1  %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder.</source>
        <translation>Não é possível abrir %1: é uma pasta.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file but a device or a pipe.</source>
        <translation>Não é possível abrir %1: não é um arquivo, mas um dispositivo ou um pipe.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>Não é possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a Corvale set-up: it names no program (a line &quot;program = &lt;name&gt;&quot;).</source>
        <translation>%1 não é uma configuração do Corvale: não indica nenhum programa (uma linha &quot;program = &lt;nome&gt;&quot;).</translation>
    </message>
    <message>
        <source>%1 is a set-up of &quot;%2&quot;, which is not one of the demonstrations.</source>
        <translation>%1 é uma configuração de &quot;%2&quot;, que não é uma das demonstrações.</translation>
    </message>
    <message>
        <source>%1 is a set-up of %2, but %2 cannot be found.</source>
        <translation>%1 é uma configuração de %2, mas %2 não foi encontrado.</translation>
    </message>
    <message>
        <source>Cannot start %1 (%2).</source>
        <extracomment>%1 the program, %2 the system&apos;s reason</extracomment>
        <translation>Não é possível iniciar %1 (%2).</translation>
    </message>
    <message>
        <source>Lists the Corvale demonstrations and starts the one chosen; with a set-up file, starts the demonstration the file was made for and opens it there.</source>
        <translation>Lista as demonstrações do Corvale e inicia a escolhida; com um arquivo de configuração, inicia a demonstração para a qual o arquivo foi feito e o abre nela.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>--help: the name of the command line&apos;s one argument</extracomment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>A set-up (.corvale) or recording (.corvale-recording) to open.</source>
        <translation>Uma configuração (.corvale) ou gravação (.corvale-recording) a abrir.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>--help: the argument on the usage line (the brackets: it may be left out)</extracomment>
        <translation>[arquivo]</translation>
    </message>
    <message>
        <source>One set-up file at most.</source>
        <translation>No máximo um arquivo de configuração.</translation>
    </message>
    <message>
        <source>Corvale Demonstrations</source>
        <translation>Demonstrações Corvale</translation>
    </message>
</context>
<context>
    <name>menu::TMainForm</name>
    <message>
        <source>Corvale Demonstrations</source>
        <translation>Demonstrações Corvale</translation>
    </message>
    <message>
        <source>Selection</source>
        <extracomment>title of the group box listing the demonstrations</extracomment>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Run Selected Demo</source>
        <translation>Executar Demonstração</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>button: ends the launcher</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Up, Down in the list: choose a demonstration</source>
        <translation>Seta para cima, Seta para baixo na lista: escolher uma demonstração</translation>
    </message>
    <message>
        <source>Enter in the list: run the selected demonstration</source>
        <translation>Enter na lista: executar a demonstração selecionada</translation>
    </message>
    <message>
        <source>Enter on Run Selected Demo or Exit: press it</source>
        <translation>Enter em Executar Demonstração ou Sair: pressioná-lo</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, 200 %)</source>
        <translation>Ctrl+Mais, Ctrl+Menos, Ctrl+0: letra maior, menor, original (100, 125, 150, 200 %)</translation>
    </message>
    <message>
        <source>F11: full screen (F11 or Escape leaves it)</source>
        <translation>F11: tela cheia (F11 ou Esc sai dela)</translation>
    </message>
    <message>
        <source>Menu key or right click: these in a menu</source>
        <translation>Tecla Menu ou clique direito: estes comandos em um menu</translation>
    </message>
    <message>
        <source>Lettering size</source>
        <translation>Tamanho da letra</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a lettering size in the menu: a percentage of the designed size</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Larger lettering</source>
        <translation>Letra maior</translation>
    </message>
    <message>
        <source>Smaller lettering</source>
        <translation>Letra menor</translation>
    </message>
    <message>
        <source>Designed lettering</source>
        <translation>Letra original</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Cannot find %1</source>
        <translation>Não foi possível encontrar %1</translation>
    </message>
    <message>
        <source>Cannot start %1 (%2)</source>
        <translation>Não é possível iniciar %1 (%2)</translation>
    </message>
</context>
<context>
    <name>morrowfen</name>
    <message>
        <source>System-Environment Boundary</source>
        <extracomment>Painted on the dashed line between the control system (above) and its environment (below) in the block diagram.</extracomment>
        <translation>Fronteira Sistema-Ambiente</translation>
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
        <translation>Sinal de Referência</translation>
    </message>
    <message>
        <source>Perceptual Signal</source>
        <extracomment>The strip chart&apos;s legend: a signal the chart can plot.</extracomment>
        <translation>Sinal Percebido</translation>
    </message>
    <message>
        <source>Error Signal</source>
        <extracomment>The strip chart&apos;s legend: a signal the chart can plot.</extracomment>
        <translation>Sinal de Erro</translation>
    </message>
    <message>
        <source>Input</source>
        <extracomment>The strip chart&apos;s legend: the input quantity.</extracomment>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <extracomment>The strip chart&apos;s legend: the output quantity.</extracomment>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>The strip chart&apos;s legend: the feedback quantity.</extracomment>
        <translation>Realimentação</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <extracomment>The strip chart&apos;s legend: the disturbance.</extracomment>
        <translation>Perturbação</translation>
    </message>
</context>
<context>
    <name>morrowfen::TMainForm</name>
    <message>
        <source>Click in white boxes to check or uncheck.</source>
        <translation>Clique nas caixas brancas para marcar ou desmarcar.</translation>
    </message>
    <message>
        <source>Live diagram of the control loop</source>
        <translation>Diagrama ao vivo da malha de controle</translation>
    </message>
    <message>
        <source>Graph of the loop&apos;s signals</source>
        <translation>Gráfico dos sinais da malha</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The loop&apos;s state in the diagram&apos;s description.</extracomment>
        <translation>em pausa</translation>
    </message>
    <message>
        <source>normal speed</source>
        <translation>velocidade normal</translation>
    </message>
    <message>
        <source>slow speed</source>
        <translation>velocidade lenta</translation>
    </message>
    <message>
        <source>One control loop, %1. Reference %2, perception %3, error %4, output %5, feedback %6, input %7, disturbance %8.</source>
        <extracomment>A screen reader&apos;s description of the block diagram: %1 the loop&apos;s state, then each signal&apos;s value.</extracomment>
        <translation>Uma malha de controle, %1. Referência %2, percepção %3, erro %4, saída %5, realimentação %6, entrada %7, perturbação %8.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A plotted signal in the graph&apos;s description: its name (%1), its value (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>no signal</source>
        <extracomment>The graph&apos;s description when it plots no signal.</extracomment>
        <translation>nenhum sinal</translation>
    </message>
    <message>
        <source>Signals over time, newest on the right, %1 pixels per unit: %2.</source>
        <extracomment>A screen reader&apos;s description of the strip chart: %1 its scale, %2 the plotted signals with their values.</extracomment>
        <translation>Sinais ao longo do tempo, os mais recentes à direita, %1 pixels por unidade: %2.</translation>
    </message>
    <message>
        <source>Up, Down in Variables to Plot: previous, next signal</source>
        <translation>Seta para cima, Seta para baixo em Variáveis a Traçar: sinal anterior, seguinte</translation>
    </message>
    <message>
        <source>Space in Variables to Plot: plot the signal or stop plotting it</source>
        <translation>Espaço em Variáveis a Traçar: traçar o sinal ou deixar de traçá-lo</translation>
    </message>
    <message>
        <source>Up, Down on Amplitude: larger, smaller traces</source>
        <translation>Seta para cima, Seta para baixo em Amplitude: traços maiores, menores</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>What a screen reader says of a slider that sets a time: its value in seconds.</extracomment>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 pixels per unit</source>
        <extracomment>What a screen reader says of the Amplitude slider: the graph&apos;s scale.</extracomment>
        <translation>%1 pixels por unidade</translation>
    </message>
    <message>
        <source>Reference Signal</source>
        <translation>Sinal de Referência</translation>
    </message>
    <message>
        <source>Reference Signal value</source>
        <translation>Valor do Sinal de Referência</translation>
    </message>
    <message>
        <source>Perceptual Signal</source>
        <translation>Sinal Percebido</translation>
    </message>
    <message>
        <source>Error Signal</source>
        <translation>Sinal de Erro</translation>
    </message>
    <message>
        <source>Input Gain Factor</source>
        <translation>Ganho de Entrada</translation>
    </message>
    <message>
        <source>Input Gain Factor value</source>
        <translation>Valor do Ganho de Entrada</translation>
    </message>
    <message>
        <source>Input Delay, Sec</source>
        <translation>Atraso Entrada, s</translation>
    </message>
    <message>
        <source>Input Delay value</source>
        <translation>Valor do Atraso de Entrada</translation>
    </message>
    <message>
        <source>Output Gain Factor</source>
        <translation>Ganho de Saída</translation>
    </message>
    <message>
        <source>Output Gain Factor value</source>
        <translation>Valor do Ganho de Saída</translation>
    </message>
    <message>
        <source>Time Constant, Sec</source>
        <translation>Const. de Tempo, s</translation>
    </message>
    <message>
        <source>Time Constant value</source>
        <translation>Valor da Constante de Tempo</translation>
    </message>
    <message>
        <source>Feedback Gain</source>
        <translation>Ganho de Realim.</translation>
    </message>
    <message>
        <source>Feedback Gain value</source>
        <translation>Valor do Ganho de Realimentação</translation>
    </message>
    <message>
        <source>Input Quantity</source>
        <translation>Qtd. Entrada</translation>
    </message>
    <message>
        <source>Output Quantity</source>
        <translation>Qtd. Saída</translation>
    </message>
    <message>
        <source>Feedback Quantity</source>
        <translation>Qtd. Realimentação</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <translation>Perturbação</translation>
    </message>
    <message>
        <source>Disturbance value</source>
        <translation>Valor da Perturbação</translation>
    </message>
    <message>
        <source>Plot %1</source>
        <extracomment>What a screen reader says of a check box in the legend: plot this signal.</extracomment>
        <translation>Traçar %1</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <extracomment>The slider of the strip chart&apos;s vertical scale (its caption and name).</extracomment>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Variables to Plot</source>
        <translation>Variáveis a Traçar</translation>
    </message>
    <message>
        <source>Morrowfen Diagram</source>
        <extracomment>The window&apos;s title; Morrowfen is the program&apos;s name and stays as it is.</extracomment>
        <translation>Diagrama Morrowfen</translation>
    </message>
    <message>
        <source>Morrowfen Demonstration</source>
        <extracomment>The About box&apos;s title; Morrowfen is the program&apos;s name.</extracomment>
        <translation>Demonstração Morrowfen</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>button: let the paused loop go on</comment>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>button: pause the loop</comment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>%1, automatic disturbance</source>
        <extracomment>The loop&apos;s state (paused, normal speed or slow speed), then that the disturbance runs by itself.</extracomment>
        <translation>%1, perturbação automática</translation>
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
        <translation>Ocultar Gráficos</translation>
    </message>
    <message>
        <source>Graphs On</source>
        <comment>button: show the strip chart</comment>
        <translation>Mostrar Gráficos</translation>
    </message>
    <message>
        <source>Controls</source>
        <comment>group box of the window&apos;s controls</comment>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>radio group: how fast the loop runs</comment>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>radio button: the loop at normal speed</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Slow (1/10)</source>
        <comment>radio button: the loop at a tenth of its speed</comment>
        <translation>Lenta (1/10)</translation>
    </message>
    <message>
        <source>Parameter Slides</source>
        <comment>radio group: the sliders of the loop&apos;s parameters</comment>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>radio button: show the parameter sliders</comment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>radio button: hide the parameter sliders</comment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>group box of the loop&apos;s buttons</comment>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>button: start the loop again from rest</comment>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: About and Exit</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>About ...</source>
        <comment>button: open the About box</comment>
        <translation>Sobre ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button: end the program</comment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Block Diagram</source>
        <comment>group box of the live diagram</comment>
        <translation>Diagrama de Blocos</translation>
    </message>
    <message>
        <source>Comparator</source>
        <comment>block diagram: the block that subtracts perception from reference</comment>
        <translation>Comparador</translation>
    </message>
    <message>
        <source>Input Function</source>
        <comment>block diagram: a block</comment>
        <translation>Função de Entrada</translation>
    </message>
    <message>
        <source>Output Function</source>
        <comment>block diagram: a block</comment>
        <translation>Função de Saída</translation>
    </message>
    <message>
        <source>Feedback Function</source>
        <comment>block diagram: a block</comment>
        <translation>Função de Realim.</translation>
    </message>
    <message>
        <source>Auto Disturbance</source>
        <comment>radio group: the disturbance runs by itself</comment>
        <translation>Perturbação Auto</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>radio button: the disturbance follows its slider</comment>
        <translation>Desligada</translation>
    </message>
    <message>
        <source>On</source>
        <comment>radio button: the disturbance runs by itself</comment>
        <translation>Ligada</translation>
    </message>
    <message>
        <source>Graph Display</source>
        <comment>group box of the strip chart</comment>
        <translation>Exibição do Gráfico</translation>
    </message>
    <message>
        <source>Graph Controls</source>
        <comment>group box of the strip chart&apos;s controls</comment>
        <translation>Controles do Gráfico</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>Tab, Shift+Tab: next, previous control</source>
        <translation>Tab, Shift+Tab: controle seguinte, anterior</translation>
    </message>
    <message>
        <source>Arrow keys: move a slider or choose in a group</source>
        <translation>Setas: mover um controle deslizante ou escolher em um grupo</translation>
    </message>
    <message>
        <source>Page Up, Page Down: move a slider in larger steps</source>
        <translation>Page Up, Page Down: mover um controle deslizante em passos maiores</translation>
    </message>
    <message>
        <source>Space, Enter: press the focused button</source>
        <translation>Espaço, Enter: pressionar o botão em foco</translation>
    </message>
    <message>
        <source>Alt+underlined letter: go to that control</source>
        <translation>Alt+letra sublinhada: ir para esse controle</translation>
    </message>
    <message>
        <source>F1: this list</source>
        <translation>F1: esta lista</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Tempo real</translation>
    </message>
    <message>
        <source>1/%1 speed</source>
        <translation>Velocidade 1/%1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Step one tick</source>
        <translation>Avançar um passo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Reset everything</source>
        <translation>Reiniciar tudo</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Copy window</source>
        <translation>Copiar janela</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Salvar imagem...</translation>
    </message>
    <message>
        <source>Save window...</source>
        <translation>Salvar janela...</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>Exportar dados...</translation>
    </message>
    <message>
        <source>Open set-up...</source>
        <translation>Abrir configuração...</translation>
    </message>
    <message>
        <source>Save set-up...</source>
        <translation>Salvar configuração...</translation>
    </message>
    <message>
        <source>Lettering size</source>
        <translation>Tamanho da letra</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Larger lettering</source>
        <translation>Letra maior</translation>
    </message>
    <message>
        <source>Smaller lettering</source>
        <translation>Letra menor</translation>
    </message>
    <message>
        <source>Designed lettering</source>
        <translation>Letra original</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Lettering %1 %</source>
        <translation>Letra %1 %</translation>
    </message>
    <message>
        <source>P or Pause: pause or resume the simulation</source>
        <translation>P ou Pause: pausar ou retomar a simulação</translation>
    </message>
    <message>
        <source>N: one tick forward while paused</source>
        <translation>N: um passo à frente durante a pausa</translation>
    </message>
    <message>
        <source>Minus, Plus: slower, faster (real time, 1/2, 1/4, 1/10 speed)</source>
        <translation>Menos, Mais: mais lento, mais rápido (tempo real, velocidade 1/2, 1/4, 1/10)</translation>
    </message>
    <message>
        <source>Ctrl+R: reset everything to the start</source>
        <translation>Ctrl+R: reiniciar tudo desde o começo</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+Shift+C: copy the picture, the whole window</source>
        <translation>Ctrl+C, Ctrl+Shift+C: copiar a imagem, a janela inteira</translation>
    </message>
    <message>
        <source>Ctrl+S, Ctrl+Shift+S: save the picture, the whole window as PNG</source>
        <translation>Ctrl+S, Ctrl+Shift+S: salvar a imagem, a janela inteira como PNG</translation>
    </message>
    <message>
        <source>Ctrl+E: export the data as CSV</source>
        <translation>Ctrl+E: exportar os dados como CSV</translation>
    </message>
    <message>
        <source>Ctrl+O, Ctrl+Alt+S: open a set-up, save this one (every control, seed, speed)</source>
        <translation>Ctrl+O, Ctrl+Alt+S: abrir uma configuração, salvar esta (todos os controles, semente, velocidade)</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, 200 %)</source>
        <translation>Ctrl+Mais, Ctrl+Menos, Ctrl+0: letra maior, menor, original (100, 125, 150, 200 %)</translation>
    </message>
    <message>
        <source>F11: full screen (F11 or Escape leaves it)</source>
        <translation>F11: tela cheia (F11 ou Esc sai dela)</translation>
    </message>
    <message>
        <source>Menu key or right click: all of these in a menu</source>
        <translation>Tecla Menu ou clique direito: todos estes comandos em um menu</translation>
    </message>
    <message>
        <source>Paused, %1</source>
        <translation>Em pausa, %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Running at real time</source>
        <translation>Rodando em tempo real</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Imagem copiada</translation>
    </message>
    <message>
        <source>Window copied</source>
        <translation>Janela copiada</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Salvar a imagem</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Save the window</source>
        <translation>Salvar a janela</translation>
    </message>
    <message>
        <source>Export the data</source>
        <translation>Exportar os dados</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>não foi possível converter a imagem em PNG</translation>
    </message>
    <message>
        <source>Open a set-up or a recording</source>
        <translation>Abrir uma configuração ou uma gravação</translation>
    </message>
    <message>
        <source>Save the set-up</source>
        <translation>Salvar a configuração</translation>
    </message>
    <message>
        <source>Set-up not opened</source>
        <translation>Configuração não aberta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a set-up %2 can open. Nothing was changed.</source>
        <translation>&quot;%1&quot; não é uma configuração que %2 possa abrir. Nada foi alterado.</translation>
    </message>
    <message>
        <source>%1 cannot replay recordings.</source>
        <translation>%1 não reproduz gravações.</translation>
    </message>
    <message>
        <source>Replaying %1</source>
        <translation>Reproduzindo %1</translation>
    </message>
    <message>
        <source>Set-up %1 opened</source>
        <translation>Configuração %1 aberta</translation>
    </message>
    <message>
        <source>Replay finished: the model ended as recorded</source>
        <translation>Reprodução concluída: o modelo terminou como na gravação</translation>
    </message>
    <message>
        <source>Replay differs</source>
        <translation>A reprodução difere</translation>
    </message>
    <message>
        <source>The replay did not end in the state the recording ended in. The file was changed after it was saved, or another version of %1 made it.</source>
        <translation>A reprodução não terminou no estado em que a gravação terminou. O arquivo foi alterado depois de salvo, ou foi feito por outra versão de %1.</translation>
    </message>
    <message>
        <source>%1, a demonstration of negative-feedback control.</source>
        <translation>%1, uma demonstração de controle por realimentação negativa.</translation>
    </message>
    <message>
        <source>set-up</source>
        <translation>configuração</translation>
    </message>
    <message>
        <source>A set-up (.corvale) or a recording to replay (.corvale-recording) to open at start.</source>
        <translation>Uma configuração (.corvale) ou uma gravação a reproduzir (.corvale-recording) para abrir ao iniciar.</translation>
    </message>
    <message>
        <source>[set-up]</source>
        <translation>[configuração]</translation>
    </message>
    <message>
        <source>%1: one set-up at most.</source>
        <translation>%1: no máximo uma configuração.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Não salvo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.
A file already there was left as it was.</source>
        <translation>&quot;%1&quot; não pôde ser salvo: %2.
Um arquivo que já existia foi mantido como estava.</translation>
    </message>
    <message>
        <source>Corvale set-ups (*.corvale);;All files (*)</source>
        <translation>Configurações do Corvale (*.corvale);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Corvale set-ups and recordings (*.corvale *.corvale-recording);;All files (*)</source>
        <translation>Configurações e gravações do Corvale (*.corvale *.corvale-recording);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Corvale recordings (*.corvale-recording);;All files (*)</source>
        <translation>Gravações do Corvale (*.corvale-recording);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>The file is larger than %1 kB; a set-up is a few hundred bytes.</source>
        <translation>O arquivo tem mais de %1 kB; uma configuração tem algumas centenas de bytes.</translation>
    </message>
    <message>
        <source>Line %1 is not text: the file holds bytes no set-up has.</source>
        <translation>A linha %1 não é texto: o arquivo contém bytes que nenhuma configuração tem.</translation>
    </message>
    <message>
        <source>Line %1: a set-up starts with &quot;corvale-setup = %2&quot;.</source>
        <translation>Linha %1: uma configuração começa com &quot;corvale-setup = %2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: the set-up has format version %2, and this program reads version %3. A newer Corvale wrote it.</source>
        <translation>Linha %1: a configuração tem a versão de formato %2, e este programa lê a versão %3. Ela foi gravada por um Corvale mais novo.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a format version.</source>
        <translation>Linha %1: &quot;%2&quot; não é uma versão de formato.</translation>
    </message>
    <message>
        <source>Line %1: expected &quot;key = value&quot; or &quot;end&quot;.</source>
        <translation>Linha %1: esperava-se &quot;chave = valor&quot; ou &quot;end&quot;.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a key (letters, digits and &apos;-&apos; only).</source>
        <translation>Linha %1: &quot;%2&quot; não é uma chave (apenas letras, algarismos e &apos;-&apos;).</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; has no value.</source>
        <translation>Linha %1: &quot;%2&quot; não tem valor.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is given twice.</source>
        <translation>Linha %1: &quot;%2&quot; aparece duas vezes.</translation>
    </message>
    <message>
        <source>Line %1: this is a set-up of %2, not of %3.</source>
        <translation>Linha %1: esta é uma configuração de %2, não de %3.</translation>
    </message>
    <message>
        <source>Line %1: the seed must be a whole number from 0 to 4294967295, not &quot;%2&quot;.</source>
        <translation>Linha %1: a semente deve ser um número inteiro de 0 a 4294967295, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: the speed must be 1, 1/2, 1/4 or 1/10, not &quot;%2&quot;.</source>
        <translation>Linha %1: a velocidade deve ser 1, 1/2, 1/4 ou 1/10, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: paused must be yes or no, not &quot;%2&quot;.</source>
        <translation>Linha %1: paused deve ser yes ou no, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: the set-up ends without giving &quot;%2&quot;.</source>
        <translation>Linha %1: a configuração termina sem informar &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The file stops at line %1 without its &quot;end&quot; line: it was cut short.</source>
        <translation>O arquivo para na linha %1 sem a linha &quot;end&quot;: ele foi truncado.</translation>
    </message>
    <message>
        <source>Line %1: nothing may follow &quot;end&quot;.</source>
        <translation>Linha %1: nada pode vir depois de &quot;end&quot;.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; no recording is that long.</source>
        <translation>O arquivo tem mais de %1 MB; nenhuma gravação é tão longa.</translation>
    </message>
    <message>
        <source>Line %1: after its set-up a recording goes on with &quot;recording = %2&quot;.</source>
        <translation>Linha %1: depois da configuração, uma gravação continua com &quot;recording = %2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; comes before any &quot;at = TICK&quot; line.</source>
        <translation>Linha %1: &quot;%2&quot; vem antes de qualquer linha &quot;at = TICK&quot;.</translation>
    </message>
    <message>
        <source>Line %1: a tick must be a whole number from 0 on, not &quot;%2&quot;.</source>
        <translation>Linha %1: um passo deve ser um número inteiro a partir de 0, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: tick %2 is past the longest recording, %3 ticks.</source>
        <translation>Linha %1: o passo %2 ultrapassa a gravação mais longa possível, de %3 passos.</translation>
    </message>
    <message>
        <source>Line %1: tick %2 comes before the tick of the line above it: the recording is out of order.</source>
        <translation>Linha %1: o passo %2 vem antes do passo da linha anterior: a gravação está fora de ordem.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a recorded input (restart, input.NAME, ask.NAME or control.NAME).</source>
        <translation>Linha %1: &quot;%2&quot; não é uma entrada gravada (restart, input.NAME, ask.NAME ou control.NAME).</translation>
    </message>
    <message>
        <source>Line %1: a recording begins with &quot;at = 0&quot; and its &quot;restart&quot;.</source>
        <translation>Linha %1: uma gravação começa com &quot;at = 0&quot; e seu &quot;restart&quot;.</translation>
    </message>
    <message>
        <source>Line %1: the check value must be 16 hexadecimal digits, not &quot;%2&quot;.</source>
        <translation>Linha %1: o valor de verificação deve ter 16 dígitos hexadecimais, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: a recording ends with &quot;ticks&quot;, &quot;check&quot; and &quot;end&quot;, in that order.</source>
        <translation>Linha %1: uma gravação termina com &quot;ticks&quot;, &quot;check&quot; e &quot;end&quot;, nessa ordem.</translation>
    </message>
    <message>
        <source>Line %1: %2 has no input &quot;%3&quot; that takes &quot;%4&quot;.</source>
        <translation>Linha %1: %2 não tem uma entrada &quot;%3&quot; que aceite &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Line %1: %2 has no control &quot;%3&quot;.</source>
        <translation>Linha %1: %2 não tem o controle &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Line %1: the set-up ends without a value for the control &quot;%2&quot;.</source>
        <translation>Linha %1: a configuração termina sem um valor para o controle &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; must be a number (with a point), not &quot;%3&quot;.</source>
        <translation>Linha %1: &quot;%2&quot; deve ser um número (com ponto decimal), não &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Line %1: %2 is outside the range of &quot;%3&quot;, %4.</source>
        <translation>Linha %1: %2 está fora da faixa de &quot;%3&quot;, %4.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; must be one of %3, not &quot;%4&quot;.</source>
        <translation>Linha %1: &quot;%2&quot; deve ser um de %3, não &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>It is a folder, not a set-up file.</source>
        <translation>É uma pasta, não um arquivo de configuração.</translation>
    </message>
    <message>
        <source>It is not a file but a device or a pipe.</source>
        <translation>Não é um arquivo, mas um dispositivo ou um pipe.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>Não pode ser lido: %1.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Step one tick back</source>
        <translation>Voltar um passo</translation>
    </message>
    <message>
        <source>Go back in time...</source>
        <translation>Voltar no tempo...</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Save recording...</source>
        <translation>Salvar gravação...</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Assumir o controle</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Goes back and forth over the recent past while paused; resuming goes on from the moment shown</source>
        <translation>Percorre o passado recente para trás e para a frente durante a pausa; ao retomar, a simulação continua a partir do momento mostrado</translation>
    </message>
    <message>
        <source>B: one tick back while paused</source>
        <translation>B: um passo para trás durante a pausa</translation>
    </message>
    <message>
        <source>H: the history bar (arrows, Page Up, Page Down, Home, End go back and forth)</source>
        <translation>H: a barra de histórico (setas, Page Up, Page Down, Home, End percorrem para trás e para a frente)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R: start recording from a fresh start, or stop</source>
        <translation>Ctrl+Shift+R: iniciar a gravação a partir de um novo começo, ou pará-la</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R: save the recording</source>
        <translation>Ctrl+Alt+R: salvar a gravação</translation>
    </message>
    <message>
        <source>T: take over from a replay and go on live</source>
        <translation>T: assumir o controle de uma reprodução e continuar ao vivo</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Gravação interrompida</translation>
    </message>
    <message>
        <source>Recording from a fresh start</source>
        <translation>Gravando a partir de um novo começo</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Salvar a gravação</translation>
    </message>
    <message>
        <source>Replay stopped: going on live from here</source>
        <translation>Reprodução interrompida: continuando ao vivo a partir daqui</translation>
    </message>
    <message>
        <source>Replay %1 of %2 s</source>
        <translation>Reprodução: %1 de %2 s</translation>
    </message>
    <message>
        <source>Replay ended as recorded</source>
        <translation>A reprodução terminou como na gravação</translation>
    </message>
    <message>
        <source>%1 s back: resuming drops what came after</source>
        <translation>%1 s atrás: ao retomar, descarta-se o que veio depois</translation>
    </message>
    <message>
        <source>%1 s back of %2 s kept</source>
        <translation>%1 s atrás, de %2 s guardados</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>The language to speak (de, es, fr, pt_BR, zh_CN, en), in place of the desktop&apos;s.</source>
        <translation>O idioma a usar (de, es, fr, pt_BR, zh_CN, en), no lugar do idioma da área de trabalho.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
</context>
<context>
    <name>shell::TAboutBox</name>
    <message>
        <source>Corvale: interactive demonstrations of
negative-feedback control, written to
accompany the textbook.</source>
        <extracomment>The About box&apos;s credits, three lines of about 40 characters.</extracomment>
        <translation>Corvale: demonstrações interativas de
controle por realimentação negativa,
escritas para acompanhar o livro-texto.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
</context>
<context>
    <name>shell::TInstructForm</name>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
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
        <translation>O braço estendendo-se até o alvo. Mão em %1; alvo em %2; distância %3.</translation>
    </message>
    <message>
        <source>View turned %1 about the vertical axis and %2 about the horizontal axis.</source>
        <translation>Vista girada %1 em torno do eixo vertical e %2 em torno do eixo horizontal.</translation>
    </message>
    <message>
        <source>Target X %1, Y %2. Arrow keys move it as a drag does, Shift in larger steps.</source>
        <translation>Alvo X %1, Y %2. As setas o movem como um arrasto; com Shift, em passos maiores.</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <extracomment>An angle spoken by a screen reader, with one decimal.</extracomment>
        <translation>%1 graus</translation>
    </message>
    <message>
        <source>%1 units</source>
        <extracomment>A length spoken by a screen reader, in the arm&apos;s units of length.</extracomment>
        <translation>%1 unidades</translation>
    </message>
</context>
<context>
    <name>zolkin::TMainForm</name>
    <message>
        <source>Zolkin Demonstration</source>
        <translation>Demonstração Zolkin</translation>
    </message>
    <message>
        <source>Rotate View About Horizontal Axis</source>
        <extracomment>Caption drawn turned upwards beside the slider that tilts the view.</extracomment>
        <translation>Girar Vista em Torno do Eixo Horizontal</translation>
    </message>
    <message>
        <source>Arrow keys on the target area: move the target as a drag does</source>
        <translation>Setas na área do alvo: mover o alvo como um arrasto</translation>
    </message>
    <message>
        <source>Shift+arrow keys on the target area: move the target in larger steps</source>
        <translation>Shift+setas na área do alvo: mover o alvo em passos maiores</translation>
    </message>
    <message>
        <source>Hand Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Arfagem Mão R</translation>
    </message>
    <message>
        <source>Hand Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Arfagem Mão</translation>
    </message>
    <message>
        <source>Hand Roll R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Rolagem Mão R</translation>
    </message>
    <message>
        <source>Hand Roll</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Rolagem Mão</translation>
    </message>
    <message>
        <source>Hand Yaw R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Guinada Mão R</translation>
    </message>
    <message>
        <source>Hand Yaw</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Guinada Mão</translation>
    </message>
    <message>
        <source>Wrist Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Arfagem Pulso R</translation>
    </message>
    <message>
        <source>Wrist Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Arfagem Pulso</translation>
    </message>
    <message>
        <source>Elbow Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Arfagem Cotovelo R</translation>
    </message>
    <message>
        <source>Elbow Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Arfagem Cotovelo</translation>
    </message>
    <message>
        <source>Shoulder Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Arfagem Ombro R</translation>
    </message>
    <message>
        <source>Shoulder Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Arfagem Ombro</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <extracomment>A diagnostic label: an angle&apos;s name (padded by the program) and its value in degrees.</extracomment>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Hand Pitch</source>
        <comment>screen-reader name of a slider</comment>
        <translation>Arfagem da mão</translation>
    </message>
    <message>
        <source>Hand Yaw</source>
        <comment>screen-reader name of a slider</comment>
        <translation>Guinada da mão</translation>
    </message>
    <message>
        <source>Hand Roll</source>
        <comment>screen-reader name of a slider</comment>
        <translation>Rolagem da mão</translation>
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
        <translation>Alvo X e Y</translation>
    </message>
    <message>
        <source>Arm and target</source>
        <comment>screen-reader name of the arm picture</comment>
        <translation>Braço e alvo</translation>
    </message>
    <message>
        <source>View angles</source>
        <comment>screen-reader name of the strip beside the picture</comment>
        <translation>Ângulos da vista</translation>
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
        <translation>Demonstração Zolkin</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <comment>group box: the left column</comment>
        <translation>Painel de Controle</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: About and Exit</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>About . . .</source>
        <translation>Sobre . . .</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Gain Settings</source>
        <translation>Ajuste dos Ganhos</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <comment>button: the gains back to their defaults</comment>
        <translation>Restaurar Padrões</translation>
    </message>
    <message>
        <source>Target Position Controls</source>
        <translation>Controles da Posição do Alvo</translation>
    </message>
    <message>
        <source>Target X and Y (Drag)</source>
        <comment>caption of the area dragged to move the target</comment>
        <translation>Alvo X e Y (Arrastar)</translation>
    </message>
    <message>
        <source>Target Z</source>
        <comment>slider caption: the target&apos;s distance along Z</comment>
        <translation>Alvo Z</translation>
    </message>
    <message>
        <source>Display Panel</source>
        <translation>Painel de Exibição</translation>
    </message>
    <message>
        <source>Rotate View About Vertical Axis</source>
        <comment>caption under the slider that turns the view</comment>
        <translation>Girar Vista em Torno do Eixo Vertical</translation>
    </message>
    <message>
        <source>Arm Controls</source>
        <translation>Controles do Braço</translation>
    </message>
    <message>
        <source>Hand</source>
        <comment>group box: the hand&apos;s three sliders</comment>
        <translation>Mão</translation>
    </message>
    <message>
        <source>Pitch</source>
        <comment>slider caption: the hand&apos;s pitch</comment>
        <translation>Arfagem</translation>
    </message>
    <message>
        <source>Yaw</source>
        <comment>slider caption: the hand&apos;s yaw</comment>
        <translation>Guinada</translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>slider caption: the hand&apos;s roll</comment>
        <translation>Rolagem</translation>
    </message>
    <message>
        <source>Arm</source>
        <comment>group box: the shoulder slider</comment>
        <translation>Braço</translation>
    </message>
    <message>
        <source>Shoulder Roll</source>
        <comment>slider caption: the shoulder&apos;s roll</comment>
        <translation>Rolagem do Ombro</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CharacteristicDialog</name>
    <message>
        <source>特性参数</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>特性参数…</source>
        <translation>Characteristics…</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>PCB线CL矩阵向导</source>
        <translation>PCB lands L/C matrix wizard</translation>
    </message>
    <message>
        <source>计算PCB中的单位长度电容和电感矩阵</source>
        <translation>L and C per unit length of PCB lands</translation>
    </message>
    <message>
        <source>清输入参数</source>
        <translation>Enter the parameters</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>程序信息</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Form1_chang</name>
    <message>
        <source>    多  根  平     行  导  体</source>
        <translation>Parallel wires</translation>
    </message>
    <message>
        <source>    屏 蔽 线 内      多 根 导 体</source>
        <translation>Wires inside a cylindrical shield</translation>
    </message>
    <message>
        <source>    多根导体和一      无界理想平板</source>
        <translation>Wires above a ground plane</translation>
    </message>
    <message>
        <source>常规传输线CL矩阵向导</source>
        <translation>Wire lines L/C matrix wizard</translation>
    </message>
    <message>
        <source> 各 向 同 性 媒 质，  各 线 距 离 较 远 的</source>
        <translation>L and C matrices of wires far apart compared with their radii,</translation>
    </message>
    <message>
        <source>情 况 下 计 算 电 感 矩 阵 和 电 容 矩 阵</source>
        <translation>in a homogeneous medium</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确  定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>导线参数</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>导 线 :</source>
        <translation>Wire:</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>程序信息</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Form1_plane</name>
    <message>
        <source>微带线/带状线CL矩阵向导</source>
        <translation>Microstrip/stripline L/C matrix wizard</translation>
    </message>
    <message>
        <source>计算微带线和带状线的单位长度电容和电感矩阵</source>
        <translation>L and C per unit length of microstrip and stripline</translation>
    </message>
    <message>
        <source>微带线</source>
        <translation>Microstrip</translation>
    </message>
    <message>
        <source>带状线</source>
        <translation>Stripline</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>程序信息</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>PCB线CL矩阵向导_结果表单</source>
        <translation>PCB lands L/C matrix wizard: results</translation>
    </message>
    <message>
        <source>输出电感和电容矩阵</source>
        <translation>L and C matrices</translation>
    </message>
    <message>
        <source>单位长度电感矩阵</source>
        <translation>Inductance per unit length</translation>
    </message>
    <message>
        <source>单位长度电容矩阵</source>
        <translation>Capacitance per unit length</translation>
    </message>
    <message>
        <source>通用电容矩阵</source>
        <translation>Generalised capacitance matrix</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>Form2_chang</name>
    <message>
        <source>常规传输线CL矩阵向导_结果表单</source>
        <translation>Wire lines L/C matrix wizard: results</translation>
    </message>
    <message>
        <source>输出电感和电容矩阵</source>
        <translation>L and C matrices</translation>
    </message>
    <message>
        <source>L矩阵</source>
        <translation>L matrix</translation>
    </message>
    <message>
        <source>C矩阵</source>
        <translation>C matrix</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>Form2_plane</name>
    <message>
        <source>微带线/带状线CL矩阵向导_结果表单</source>
        <translation>Microstrip/stripline L/C matrix wizard: results</translation>
    </message>
    <message>
        <source>输出电感和电容矩阵</source>
        <translation>L and C matrices</translation>
    </message>
    <message>
        <source>单位长度电感矩阵</source>
        <translation>Inductance per unit length</translation>
    </message>
    <message>
        <source>单位长度电容矩阵</source>
        <translation>Capacitance per unit length</translation>
    </message>
    <message>
        <source>真空中的电容矩阵</source>
        <translation>Capacitance matrix in vacuum</translation>
    </message>
    <message>
        <source>目标阻抗…</source>
        <translation>Target Impedance…</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>Frmsub10</name>
    <message>
        <source>圆形孔阵屏效计算</source>
        <translation>Circular hole array effectiveness</translation>
    </message>
    <message>
        <source>孔深l(cm):</source>
        <translation>Hole depth l (cm):</translation>
    </message>
    <message>
        <source>频率f(kHz):</source>
        <translation>Frequency f (kHz):</translation>
    </message>
    <message>
        <source>圆形孔的直径D(cm):</source>
        <translation>Hole diameter D (cm):</translation>
    </message>
    <message>
        <source>孔间导体宽度b(cm)</source>
        <translation>Web between holes b (cm)</translation>
    </message>
    <message>
        <source>每平方厘米面积上的孔数 n:</source>
        <translation>Holes per square centimetre n:</translation>
    </message>
    <message>
        <source>干扰源到屏蔽体的距离r(cm):</source>
        <translation>Source to shield distance r (cm):</translation>
    </message>
</context>
<context>
    <name>Frmsub2</name>
    <message>
        <source>实心屏蔽体的屏效计算</source>
        <translation>Solid shield effectiveness</translation>
    </message>
    <message>
        <source>请输入下面的参数：</source>
        <translation>Enter the parameters below:</translation>
    </message>
    <message>
        <source>频率f(MHZ):</source>
        <translation>Frequency f (MHz):</translation>
    </message>
    <message>
        <source>壁厚l(cm):</source>
        <translation>Wall thickness l (cm):</translation>
    </message>
    <message>
        <source>屏蔽体的材料:</source>
        <translation>Shield material:</translation>
    </message>
    <message>
        <source>源到屏蔽体的距离r(cm):</source>
        <translation>Source to shield distance r (cm):</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>退 出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Frmsub3</name>
    <message>
        <source>非实心型屏蔽体效能计算</source>
        <translation>Perforated shield effectiveness</translation>
    </message>
    <message>
        <source>根据以上输入参数，屏效为：</source>
        <translation>Shielding effectiveness:</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>完 成</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>Frmsub5</name>
    <message>
        <source>双层屏蔽体的效能计算</source>
        <translation>Double-layer shield effectiveness</translation>
    </message>
    <message>
        <source>请输入下列参数：</source>
        <translation>Enter these parameters:</translation>
    </message>
    <message>
        <source>屏蔽体的材料:</source>
        <translation>Shield material:</translation>
    </message>
    <message>
        <source>频率f(kHz):</source>
        <translation>Frequency f (kHz):</translation>
    </message>
    <message>
        <source>第一层板:</source>
        <translation>Plate 1:</translation>
    </message>
    <message>
        <source>厚度l1(cm):</source>
        <translation>Thickness l1 (cm):</translation>
    </message>
    <message>
        <source>到源的距离r1(cm):</source>
        <translation>Distance to source r1 (cm):</translation>
    </message>
    <message>
        <source>第二层板:</source>
        <translation>Plate 2:</translation>
    </message>
    <message>
        <source>厚度l2(cm):</source>
        <translation>Thickness l2 (cm):</translation>
    </message>
    <message>
        <source>与第一层板的距离r2(cm):</source>
        <translation>Distance to plate 1, r2 (cm):</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>退 出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Frmsub6</name>
    <message>
        <source>长方体导体壳体屏蔽计算</source>
        <translation>Rectangular enclosure shielding</translation>
    </message>
</context>
<context>
    <name>Frmsub7</name>
    <message>
        <source>长方体导体壳体屏效计算</source>
        <translation>Rectangular enclosure effectiveness</translation>
    </message>
    <message>
        <source>请输入下面的参数：</source>
        <translation>Enter the parameters below:</translation>
    </message>
    <message>
        <source>频率f(KHZ):</source>
        <translation>Frequency f (kHz):</translation>
    </message>
    <message>
        <source>壁厚l(cm):</source>
        <translation>Wall thickness l (cm):</translation>
    </message>
    <message>
        <source>屏蔽体的材料:</source>
        <translation>Shield material:</translation>
    </message>
    <message>
        <source>长方体的尺寸参数：</source>
        <translation>Length, width, height:</translation>
    </message>
    <message>
        <source>长a(cm)</source>
        <translation>a (cm)</translation>
    </message>
    <message>
        <source>宽b(cm)</source>
        <translation>b (cm)</translation>
    </message>
    <message>
        <source>高h(cm)</source>
        <translation>h (cm)</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>退 出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Frmsub8</name>
    <message>
        <source>非实心屏蔽体的计算</source>
        <translation>Perforated shield</translation>
    </message>
    <message>
        <source>请选择孔的形状：</source>
        <translation>Choose the hole shape:</translation>
    </message>
    <message>
        <source>矩形孔</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>圆形孔</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>退  出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Frmsub9</name>
    <message>
        <source>矩形孔阵屏效计算</source>
        <translation>Rectangular hole array effectiveness</translation>
    </message>
    <message>
        <source>孔深l(cm):</source>
        <translation>Hole depth l (cm):</translation>
    </message>
    <message>
        <source>频率f(kHz):</source>
        <translation>Frequency f (kHz):</translation>
    </message>
    <message>
        <source>矩形孔宽边长度w(cm):</source>
        <translation>Hole long side w (cm):</translation>
    </message>
    <message>
        <source>矩形孔窄边长度k(cm):</source>
        <translation>Hole short side k (cm):</translation>
    </message>
    <message>
        <source>孔间导体宽度b(cm)</source>
        <translation>Web between holes b (cm)</translation>
    </message>
    <message>
        <source>每平方厘米面积上的孔数 n:</source>
        <translation>Holes per square centimetre n:</translation>
    </message>
    <message>
        <source>干扰源到屏蔽体的距离r(cm):</source>
        <translation>Source to shield distance r (cm):</translation>
    </message>
</context>
<context>
    <name>HoleArrayWindow</name>
    <message>
        <source>请输入下列参数：</source>
        <translation>Enter these parameters:</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>退 出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>MatrixExporter</name>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>导出矩阵</source>
        <translation>Export matrices</translation>
    </message>
    <message>
        <source>CSV 矩阵表 (*.csv)</source>
        <translation>CSV matrix table (*.csv)</translation>
    </message>
    <message>
        <source>ngspice 子电路, 无损线的模式模型 (*.cir)</source>
        <translation>ngspice subcircuit, modal model of the lossless line (*.cir)</translation>
    </message>
    <message>
        <source>W 元件 RLGC 文件 (*.rlgc)</source>
        <translation>W-element RLGC file (*.rlgc)</translation>
    </message>
    <message>
        <source>ngspice CPL 子电路, 须另加损耗 (*.cir)</source>
        <translation>ngspice CPL subcircuit, losses to be added (*.cir)</translation>
    </message>
    <message>
        <source>Touchstone 文件, 一段无损线 (*.s%1p)</source>
        <translation>Touchstone file, a lossless line section (*.s%1p)</translation>
    </message>
    <message>
        <source>参数不合理,无法计算!</source>
        <translation>Unreasonable parameters; cannot compute!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ngspice 的 CPL 模型至多 %1 条线, 本线有 %2 条; 请导出 ngspice 子电路 (模式模型)</source>
        <translation>ngspice&apos;s CPL model takes at most %1 lines, this line has %2; export the ngspice subcircuit (modal model) instead</translation>
    </message>
    <message>
        <source>本线有 %1 个端口, Touchstone 文件名须以 %2 结尾</source>
        <translation>This line has %1 ports: the Touchstone file name must end in %2</translation>
    </message>
</context>
<context>
    <name>TargetDialog</name>
    <message>
        <source>目标阻抗</source>
        <translation>Target impedance</translation>
    </message>
    <message>
        <source>求线宽</source>
        <translation>Solve for the width</translation>
    </message>
    <message>
        <source>求线间距</source>
        <translation>Solve for the gap</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>目标差分阻抗 Zdiff (Ω)</source>
        <translation>Target differential impedance Zdiff (Ω)</translation>
    </message>
    <message>
        <source>目标特性阻抗 Z0 (Ω)</source>
        <translation>Target characteristic impedance Z0 (Ω)</translation>
    </message>
    <message>
        <source>请输入目标阻抗(大于 0 的欧姆数)</source>
        <translation>Enter the target impedance (ohms above 0)</translation>
    </message>
    <message>
        <source>%1 = %2 mm 时 %3 = %4 Ω</source>
        <translation>%3 = %4 Ω at %1 = %2 mm</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>width</translation>
    </message>
    <message>
        <source>线间距</source>
        <translation>gap</translation>
    </message>
</context>
<context>
    <name>TouchstoneDialog</name>
    <message>
        <source>导出 Touchstone</source>
        <translation>Export Touchstone</translation>
    </message>
    <message>
        <source>线长(米)</source>
        <translation>Line length (m)</translation>
    </message>
    <message>
        <source>起始频率(赫兹)</source>
        <translation>Start (Hz)</translation>
    </message>
    <message>
        <source>终止频率(赫兹)</source>
        <translation>Stop (Hz)</translation>
    </message>
    <message>
        <source>点数</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>对数分布</source>
        <translation>Log spacing</translation>
    </message>
    <message>
        <source>参考阻抗(欧)</source>
        <translation>Reference impedance (Ω)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>线长、频率范围、点数或参考阻抗不合理(点数至多 %1, 参考阻抗 0.001 至 1e6 欧)</source>
        <translation>Unreasonable length, band, points or reference impedance (at most %1 points, reference impedance 0.001 to 1e6 Ω)</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>频率点过密, 相邻频率无法区分</source>
        <translation>Frequency points too dense: neighbouring frequencies cannot be told apart</translation>
    </message>
</context>
<context>
    <name>bandwindow</name>
    <message>
        <source>频率特性</source>
        <translation>Frequency response</translation>
    </message>
    <message>
        <source>起始频率(赫兹)</source>
        <translation>Start (Hz)</translation>
    </message>
    <message>
        <source>终止频率(赫兹)</source>
        <translation>Stop (Hz)</translation>
    </message>
    <message>
        <source>点数</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>计 算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>导出数据…</source>
        <translation>Export Data…</translation>
    </message>
    <message>
        <source>频率范围或点数不合理(点数至多 %1)</source>
        <translation>Unreasonable band or points (at most %1 points)</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>电压幅值 (dB, 20·lg|V|/1V), 导线 %1</source>
        <translation>Voltage magnitude (dB, 20·lg|V|/1V), conductor %1</translation>
    </message>
    <message>
        <source>电压幅角 (°)</source>
        <translation>Voltage phase (°)</translation>
    </message>
    <message>
        <source>频率 (赫兹)</source>
        <translation>Frequency (Hz)</translation>
    </message>
    <message>
        <source>— 近端</source>
        <translation>— near end</translation>
    </message>
    <message>
        <source>— 远端</source>
        <translation>— far end</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>CSV 数据表 (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>导线…</source>
        <translation>Wires…</translation>
    </message>
    <message>
        <source>导线 %1</source>
        <translation>Conductor %1</translation>
    </message>
    <message>
        <source>电压幅值 (dB, 20·lg|V|/1V)</source>
        <translation>Voltage magnitude (dB, 20·lg|V|/1V)</translation>
    </message>
    <message>
        <source>导线 %1:</source>
        <translation>Conductor %1:</translation>
    </message>
    <message>
        <source>f = %1 赫兹</source>
        <translation>f = %1 Hz</translation>
    </message>
    <message>
        <source>   %1近端 %2 dB %3°   远端 %4 dB %5°</source>
        <translation>   %1near end %2 dB %3°   far end %4 dB %5°</translation>
    </message>
    <message>
        <source>导线%1 </source>
        <translation>conductor %1 </translation>
    </message>
</context>
<context>
    <name>characteristic</name>
    <message>
        <source>信号导体数 n = </source>
        <translation>Signal conductors n = </translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode </translation>
    </message>
    <message>
        <source>时延 = </source>
        <translation>delay = </translation>
    </message>
    <message>
        <source>特性阻抗矩阵 Zc (Ω):</source>
        <translation>Characteristic impedance matrix Zc (Ω):</translation>
    </message>
    <message>
        <source>各导体自身阻抗 (其余导体电流为零):</source>
        <translation>Each conductor&apos;s own impedance (no current on the others):</translation>
    </message>
    <message>
        <source>两导体不对称, 无奇模/偶模阻抗; 各模式的电压分布与模式阻抗:</source>
        <translation>The two conductors are not symmetric: no odd/even mode impedances; each mode&apos;s voltages and impedance:</translation>
    </message>
    <message>
        <source>L 或 C 不是对称正定矩阵, 无特性参数</source>
        <translation>L or C is not symmetric positive definite: no characteristics</translation>
    </message>
    <message>
        <source>第%1组</source>
        <translation>Set %1</translation>
    </message>
</context>
<context>
    <name>forminput</name>
    <message>
        <source>多导体传输线频率响应程序</source>
        <translation>Multiconductor line frequency response</translation>
    </message>
    <message>
        <source>新任务</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>重头开始一次计算任务</source>
        <translation>Start a new calculation task</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>退 出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>关闭程序</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>总体及参考导线参数</source>
        <translation>Line and reference conductor</translation>
    </message>
    <message>
        <source>导线参数输入区</source>
        <translation>Conductor data</translation>
    </message>
    <message>
        <source>导 线 总 数 NP1 (包括参考导体在内)</source>
        <translation>Conductors NP1 (reference included)</translation>
    </message>
    <message>
        <source>导 线 长 度 LEN(米)</source>
        <translation>Line length LEN (m)</translation>
    </message>
    <message>
        <source>要 求 输 出 端 点 电 压 的 导 线 标 号 NOUT</source>
        <translation>Conductor whose end voltages are output NOUT</translation>
    </message>
    <message>
        <source>参 考 导 线 的 直 流 阻 抗  R0(欧/米)</source>
        <translation>Reference conductor DC resistance R0 (Ω/m)</translation>
    </message>
    <message>
        <source>参 考 导 线 的 转 折 频 率  R0FREQ(赫兹)</source>
        <translation>Reference corner frequency R0FREQ (Hz)</translation>
    </message>
    <message>
        <source>传 输 线 频 率  F(赫兹)</source>
        <translation>Frequency F (Hz)</translation>
    </message>
    <message>
        <source>导线型号及CL矩阵向导...</source>
        <translation>Line type and wizard...</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>导线参数全部输入完毕后点击此键</source>
        <translation>Click when every conductor&apos;s data is entered</translation>
    </message>
    <message>
        <source>各导线输入数据</source>
        <translation>Conductor data</translation>
    </message>
    <message>
        <source>外部信号源参数输入区</source>
        <translation>External sources</translation>
    </message>
    <message>
        <source>导线</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>直流阻抗    RDC</source>
        <translation>DC resistance RDC</translation>
    </message>
    <message>
        <source>转折频   RFREQ</source>
        <translation>Corner frequency RFREQ</translation>
    </message>
    <message>
        <source>信号源的实部    VSR</source>
        <translation>Source, real VSR</translation>
    </message>
    <message>
        <source>信号源的虚部    VSI</source>
        <translation>Source, imag. VSI</translation>
    </message>
    <message>
        <source>负载上的电压源的实部    VLR</source>
        <translation>Load, real VLR</translation>
    </message>
    <message>
        <source>负载上的电压源的虚部    VLI</source>
        <translation>Load, imag. VLI</translation>
    </message>
    <message>
        <source>上 一 个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下 一 个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>矩阵形式参数</source>
        <translation>Matrices</translation>
    </message>
    <message>
        <source>导线间参数阵表单,阻抗部分可据实际更改</source>
        <translation>Matrices between conductors; the impedances may be changed</translation>
    </message>
    <message>
        <source>元 素</source>
        <translation>Elem.</translation>
    </message>
    <message>
        <source>实 部</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>虚 部</source>
        <translation>Imaginary</translation>
    </message>
    <message>
        <source>源 端 阻 抗 矩 阵 形 式 ZSR  ZSI</source>
        <translation>Source impedance matrix ZSR ZSI</translation>
    </message>
    <message>
        <source>导 线 负 载 阻 抗 矩 阵 形式ZLR ZLI</source>
        <translation>Load impedance matrix ZLR ZLI</translation>
    </message>
    <message>
        <source>L 矩 阵</source>
        <translation>L matrix</translation>
    </message>
    <message>
        <source>C 矩 阵</source>
        <translation>C matrix</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>forminput_bian</name>
    <message>
        <source>扁平线CL矩阵向导</source>
        <translation>Ribbon cable L/C matrix wizard</translation>
    </message>
    <message>
        <source>计 算 N*N 通 用 电 容 矩 阵</source>
        <translation>N×N generalised C matrix</translation>
    </message>
    <message>
        <source>及 (N-1)*(N-1) 传 输 线 电 容 和 电 感 矩阵</source>
        <translation>and the (N-1)×(N-1) line C and L matrices</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>程序信息</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>formoutput_bian</name>
    <message>
        <source>扁平线CL矩阵向导_结果表单</source>
        <translation>Ribbon cable L/C matrix wizard: results</translation>
    </message>
    <message>
        <source> C L 矩 阵 计 算 结 果 </source>
        <translation>C and L matrices computed</translation>
    </message>
    <message>
        <source>传 输 线 电 感 矩 阵</source>
        <translation>Line inductance matrix</translation>
    </message>
    <message>
        <source>传 输 线 电 容 矩 阵</source>
        <translation>Line capacitance matrix</translation>
    </message>
    <message>
        <source>自 由 空 间 中 的 多 导 体 传 输 线 电 容 矩 阵</source>
        <translation>Capacitance matrix in free space</translation>
    </message>
    <message>
        <source>输 入 参 数</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>frmmain</name>
    <message>
        <source>电磁屏蔽效能计算</source>
        <translation>Shielding effectiveness</translation>
    </message>
    <message>
        <source>电磁兼容屏蔽效能计算(1.0版)</source>
        <translation>EMC Shielding, version 1.0</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>退 出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>请任意选择一种情况!</source>
        <translation>Please make a choice!</translation>
    </message>
</context>
<context>
    <name>frmstart</name>
    <message>
        <source>电磁兼容计算程序</source>
        <translation>EMC Calculator</translation>
    </message>
    <message>
        <source>请选择计算内容：</source>
        <translation>Choose a calculation:</translation>
    </message>
    <message>
        <source>电磁屏蔽效能的计算</source>
        <translation>Shielding effectiveness</translation>
    </message>
    <message>
        <source>多导体传输线串绕的计算</source>
        <translation>Multiconductor line crosstalk</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>退 出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>所选的语言在下次启动时生效。</source>
        <translation>The language chosen takes effect at the next start.</translation>
    </message>
    <message>
        <source>请任意选择一种情况!</source>
        <translation>Please make a choice!</translation>
    </message>
</context>
<context>
    <name>linemessages</name>
    <message>
        <source>请输入参数</source>
        <translation>Enter the parameters</translation>
    </message>
    <message>
        <source>请输入数据</source>
        <translation>Enter the data</translation>
    </message>
    <message>
        <source>传输线参数不合理,无法计算!</source>
        <translation>The line&apos;s parameters are unreasonable; it cannot be computed!</translation>
    </message>
    <message>
        <source>文件读写错误</source>
        <translation>File read/write error</translation>
    </message>
    <message>
        <source>矩阵文件已被重新计算,请重新输入各元素!</source>
        <translation>The matrix files were computed anew; enter the elements again!</translation>
    </message>
</context>
<context>
    <name>linetypes</name>
    <message>
        <source>PCB线CL矩阵</source>
        <translation>PCB lands</translation>
    </message>
    <message>
        <source>动态分析量:PCB线参量</source>
        <translation>Swept: PCB land quantity</translation>
    </message>
    <message>
        <source>扁平线CL矩阵</source>
        <translation>Ribbon cable</translation>
    </message>
    <message>
        <source>动态分析量:扁线参量</source>
        <translation>Swept: ribbon cable quantity</translation>
    </message>
    <message>
        <source>常规传输线CL矩阵</source>
        <translation>Wire lines</translation>
    </message>
    <message>
        <source>动态分析量:常规线参量</source>
        <translation>Swept: wire line quantity</translation>
    </message>
    <message>
        <source>(导体间距)</source>
        <translation>(land spacing)</translation>
    </message>
    <message>
        <source>(板厚度)</source>
        <translation>(board thickness)</translation>
    </message>
    <message>
        <source>(相对介电数)</source>
        <translation>(relative permittivity)</translation>
    </message>
    <message>
        <source>(邻线距离)</source>
        <translation>(wire spacing)</translation>
    </message>
    <message>
        <source>(绝缘层厚)</source>
        <translation>(insulation thickness)</translation>
    </message>
    <message>
        <source>(导线半径)</source>
        <translation>(wire radius)</translation>
    </message>
    <message>
        <source>微带线/带状线CL矩阵</source>
        <translation>Microstrip/stripline</translation>
    </message>
    <message>
        <source>动态分析量:微带线/带状线参量</source>
        <translation>Swept: microstrip/stripline quantity</translation>
    </message>
    <message>
        <source>(线宽)</source>
        <translation>(width)</translation>
    </message>
    <message>
        <source>(线间距)</source>
        <translation>(gap)</translation>
    </message>
    <message>
        <source>(介质厚度)</source>
        <translation>(dielectric thickness)</translation>
    </message>
</context>
<context>
    <name>outputform</name>
    <message>
        <source>近端电压幅值</source>
        <translation>Near-end |V|</translation>
    </message>
    <message>
        <source>近端电压幅角</source>
        <translation>Near-end phase</translation>
    </message>
    <message>
        <source>远端电压幅值</source>
        <translation>Far-end |V|</translation>
    </message>
    <message>
        <source>远端电压幅角</source>
        <translation>Far-end phase</translation>
    </message>
    <message>
        <source>动态分析量:导 线 长 度 L</source>
        <translation>Swept: line length L</translation>
    </message>
    <message>
        <source>动态分析量:传 输 线 频 率  F</source>
        <translation>Swept: line frequency F</translation>
    </message>
    <message>
        <source>多导体传输线频率响应程序</source>
        <translation>Multiconductor line frequency response</translation>
    </message>
    <message>
        <source>节点数据:</source>
        <translation>End data:</translation>
    </message>
    <message>
        <source>新任务</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>动态分析</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>导出数据…</source>
        <translation>Export Data…</translation>
    </message>
    <message>
        <source>频率特性…</source>
        <translation>Frequency Response…</translation>
    </message>
    <message>
        <source>倍</source>
        <translation>×</translation>
    </message>
    <message>
        <source>电磁兼容计算程序</source>
        <translation>EMC Calculator</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>CSV 数据表 (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>第 %1 步  %2 = %3%4
%5 = %6%7</source>
        <translation>Step %1  %2 = %3%4
%5 = %6%7</translation>
    </message>
    <message>
        <source>向导参量%1与输入值之比</source>
        <translation>Wizard quantity %1 over the value entered</translation>
    </message>
</context>
<context>
    <name>plane</name>
    <message>
        <source>目标特性阻抗 Z0 只用于单根导体(导体数目 1)</source>
        <translation>A target characteristic impedance Z0 is for a single land (number of lands 1)</translation>
    </message>
    <message>
        <source>目标差分阻抗 Zdiff 只用于一对导体(导体数目 2)</source>
        <translation>A target differential impedance Zdiff is for a pair of lands (number of lands 2)</translation>
    </message>
    <message>
        <source>单根导体没有线间距可求</source>
        <translation>A single land has no gap to solve for</translation>
    </message>
    <message>
        <source>目标阻抗无法达到: 线宽在 %1 mm 至 %2 mm 之间时, 阻抗只在 %3 Ω 至 %4 Ω 之间</source>
        <translation>The target impedance cannot be reached: with the width from %1 mm to %2 mm the impedance is only from %3 Ω to %4 Ω</translation>
    </message>
    <message>
        <source>目标阻抗无法达到: 线间距在 %1 mm 至 %2 mm 之间时, 阻抗只在 %3 Ω 至 %4 Ω 之间</source>
        <translation>The target impedance cannot be reached: with the gap from %1 mm to %2 mm the impedance is only from %3 Ω to %4 Ω</translation>
    </message>
    <message>
        <source>请输入参数: %1</source>
        <translation>Enter the parameter: %1</translation>
    </message>
    <message>
        <source>%1应为1到9的整数</source>
        <translation>%1 must be a whole number from 1 to 9</translation>
    </message>
    <message>
        <source>%1应大于%2且不大于%3</source>
        <translation>%1 must be greater than %2 and at most %3</translation>
    </message>
    <message>
        <source>%1应不小于%2且不大于%3</source>
        <translation>%1 must be at least %2 and at most %3</translation>
    </message>
    <message>
        <source>导体数目</source>
        <translation>Number of lands</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>线间距</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>铜厚</source>
        <translation>Copper thickness</translation>
    </message>
    <message>
        <source>介质厚度</source>
        <translation>Dielectric thickness</translation>
    </message>
    <message>
        <source>相对介电常数</source>
        <translation>Relative permittivity</translation>
    </message>
    <message>
        <source>覆盖层厚度</source>
        <translation>Cover thickness</translation>
    </message>
    <message>
        <source>覆盖层相对介电常数</source>
        <translation>Cover relative permittivity</translation>
    </message>
    <message>
        <source>偏离中心距离</source>
        <translation>Offset from centre</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>关于…</source>
        <translation>About…</translation>
    </message>
    <message>
        <source>关于 emcalc</source>
        <translation>About emcalc</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;电磁兼容计算程序&lt;/b&gt; (emcalc)&lt;/p&gt;&lt;p&gt;版本 %1&lt;/p&gt;&lt;p&gt;许可证：MIT 许可证&lt;/p&gt;&lt;p&gt;构建：%2，Qt %3（运行于 Qt %4），%5&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;EMC Calculator&lt;/b&gt; (emcalc)&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Licence: MIT licence&lt;/p&gt;&lt;p&gt;Built with %2, Qt %3 (running on Qt %4), %5&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>shielding</name>
    <message>
        <source>---铜---</source>
        <translation>---Copper---</translation>
    </message>
    <message>
        <source>---银---</source>
        <translation>---Silver---</translation>
    </message>
    <message>
        <source>---金---</source>
        <translation>---Gold---</translation>
    </message>
    <message>
        <source>---铁---</source>
        <translation>---Iron---</translation>
    </message>
    <message>
        <source>--黄铜--</source>
        <translation>--Brass--</translation>
    </message>
    <message>
        <source>---铝---</source>
        <translation>---Aluminium---</translation>
    </message>
    <message>
        <source>请输入屏蔽体到场源的距离r!</source>
        <translation>Enter the distance r from the shield to the source!</translation>
    </message>
    <message>
        <source>请输入屏蔽体1到场源的距离r1!</source>
        <translation>Enter the distance r1 from shield 1 to the source!</translation>
    </message>
    <message>
        <source>请输入参数!</source>
        <translation>Enter the parameters!</translation>
    </message>
    <message>
        <source>输入的参数不合理!</source>
        <translation>The parameters entered are unreasonable!</translation>
    </message>
    <message>
        <source>请选择屏蔽体的材料!</source>
        <translation>Choose the shield&apos;s material!</translation>
    </message>
    <message>
        <source>在远场平面波情况</source>
        <translation>Far-field plane wave</translation>
    </message>
    <message>
        <source>在低阻磁场源的情况</source>
        <translation>Low-impedance magnetic source</translation>
    </message>
    <message>
        <source>在高阻抗电场源的近场情况</source>
        <translation>High-impedance electric source</translation>
    </message>
    <message>
        <source>--请选择--</source>
        <translation>--Choose--</translation>
    </message>
    <message>
        <source>请选择场源情况：</source>
        <translation>Choose the field source:</translation>
    </message>
    <message>
        <source>返 回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>退 出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>请任意选择一种情况!</source>
        <translation>Please make a choice!</translation>
    </message>
</context>
<context>
    <name>sweptvalues</name>
    <message>
        <source>导线长度 L</source>
        <translation>line length L</translation>
    </message>
    <message>
        <source>频率 F</source>
        <translation>frequency F</translation>
    </message>
</context>
<context>
    <name>taskmenu</name>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>任务文件 (*.emcalc.json)</source>
        <translation>Task files (*.emcalc.json)</translation>
    </message>
    <message>
        <source>无法读取任务文件 %1</source>
        <translation>Cannot read the task file %1</translation>
    </message>
    <message>
        <source>%1 不是普通文件,不能作为任务打开</source>
        <translation>%1 is not a regular file and cannot be opened as a task</translation>
    </message>
    <message>
        <source>任务文件 %1 大于 16 MiB,不能打开</source>
        <translation>The task file %1 is larger than 16 MiB and cannot be opened</translation>
    </message>
    <message>
        <source>任务文件 %1 不是 JSON 文本(第 %2 行第 %3 列)</source>
        <translation>The task file %1 is not JSON text (line %2, column %3)</translation>
    </message>
    <message>
        <source>任务文件 %1 不是 JSON 对象</source>
        <translation>The task file %1 is not a JSON object</translation>
    </message>
    <message>
        <source>%1 是“%2”格式的文件,不是 emcalc 任务文件</source>
        <translation>%1 is a file of the “%2” format, not an emcalc task file</translation>
    </message>
    <message>
        <source>任务文件 %1 是第 %2 版,本程序只能打开第 %3 版及更早的任务文件</source>
        <translation>The task file %1 is of version %2; this program opens task files up to version %3</translation>
    </message>
    <message>
        <source>任务文件 %1 中的 %2:%3</source>
        <translation>In the task file %1, %2: %3</translation>
    </message>
    <message>
        <source>任务文件 %1 缺少 %2</source>
        <translation>The task file %1 lacks %2</translation>
    </message>
    <message>
        <source>任务文件 %1 中的 %2 不合要求</source>
        <translation>In the task file %1, %2 is not as required</translation>
    </message>
    <message>
        <source>打开任务…</source>
        <translation>Open Task…</translation>
    </message>
    <message>
        <source>保存任务…</source>
        <translation>Save Task…</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>最近的任务</source>
        <translation>Recent Tasks</translation>
    </message>
    <message>
        <source>打开任务</source>
        <translation>Open task</translation>
    </message>
    <message>
        <source>保存任务</source>
        <translation>Save task</translation>
    </message>
    <message>
        <source>无法写入任务文件 %1,原有文件保持不变</source>
        <translation>Cannot write the task file %1; the file there is unchanged</translation>
    </message>
    <message>
        <source>任务文件 %1 已不存在,已从最近的任务中移去</source>
        <translation>The task file %1 no longer exists and was removed from the recent tasks</translation>
    </message>
    <message>
        <source>任务文件 %1 的矩阵取自矩阵 CSV 文件 %2,</source>
        <translation>The task file %1 takes its matrices from the matrix CSV file %2: </translation>
    </message>
    <message>
        <source>其矩阵的阶数不是 NP1 - 1</source>
        <translation>its matrices are not of order NP1 - 1</translation>
    </message>
    <message>
        <source>它没有第 %1 组矩阵</source>
        <translation>it has no matrix set %1</translation>
    </message>
    <message>
        <source>它没有九组矩阵,不能扫描向导的参数</source>
        <translation>it does not have nine matrix sets, so no wizard quantity can be swept</translation>
    </message>
    <message>
        <source>它不是普通文件</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>它大于 16 MiB</source>
        <translation>it is larger than 16 MiB</translation>
    </message>
    <message>
        <source>它不是由完整的 L、C 矩阵组成的矩阵 CSV 文件</source>
        <translation>it is not a matrix CSV file of whole L and C matrices</translation>
    </message>
    <message>
        <source>L 和 C 必须是单精度范围内的数</source>
        <translation>L and C must be numbers within single precision</translation>
    </message>
    <message>
        <source>它无法读取</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>它没有写明九组矩阵扫描的是本程序向导的哪个参数</source>
        <translation>it does not say which wizard quantity its nine matrix sets sweep</translation>
    </message>
</context>
<context>
    <name>topic</name>
    <message>
        <source>实心屏蔽体的屏效计算</source>
        <translation>Solid shield effectiveness</translation>
    </message>
    <message>
        <source>矩形孔阵的屏效计算</source>
        <translation>Rectangular hole array effectiveness</translation>
    </message>
    <message>
        <source>非实心屏蔽体的屏效计算</source>
        <translation>Perforated shield effectiveness</translation>
    </message>
    <message>
        <source>圆形孔阵的屏效计算</source>
        <translation>Circular hole array effectiveness</translation>
    </message>
    <message>
        <source>导体平板的屏效计算</source>
        <translation>Conducting plate effectiveness</translation>
    </message>
    <message>
        <source>双层屏蔽体的屏效计算</source>
        <translation>Double-layer shield effectiveness</translation>
    </message>
    <message>
        <source>长方体导体壳体屏效计算</source>
        <translation>Rectangular enclosure effectiveness</translation>
    </message>
    <message>
        <source>非实心型屏蔽体的屏效计算</source>
        <translation>Perforated shield effectiveness</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>正在计算……</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>正在计算 %1 组参数,已完成 %2 组……</source>
        <translation>Computing %1 parameter sets, %2 done…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>文件读写错误</source>
        <translation>File read/write error</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存图像…</source>
        <translation>Save Image…</translation>
    </message>
    <message>
        <source>保存图像</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>PNG 图像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 矢量图 (*.svg)</source>
        <translation>SVG vector image (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>内存不足,计算未完成</source>
        <translation>Out of memory: the computation was not finished</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <source>导体数目</source>
        <translation>Number of lands</translation>
    </message>
    <message>
        <source>导体分段数目</source>
        <translation>Segments per land</translation>
    </message>
    <message>
        <source>参考导线标号</source>
        <translation>Reference land number</translation>
    </message>
    <message>
        <source>导体宽度(毫米)</source>
        <translation>Land width (mm)</translation>
    </message>
    <message>
        <source>导体间距(毫米)</source>
        <translation>Land spacing (mm)</translation>
    </message>
    <message>
        <source>对 &apos;导体间距&apos; 进行动态分析</source>
        <translation>Dynamic analysis of &apos;land spacing&apos;</translation>
    </message>
    <message>
        <source>板厚度(毫米)</source>
        <translation>Board thickness (mm)</translation>
    </message>
    <message>
        <source>对 &apos;板厚度&apos; 进行动态分析</source>
        <translation>Dynamic analysis of &apos;board thickness&apos;</translation>
    </message>
    <message>
        <source>板相对介电常数</source>
        <translation>Board relative permittivity</translation>
    </message>
    <message>
        <source>对 &apos;板相对介电常数&apos; 进行动态分析</source>
        <translation>Dynamic analysis of &apos;board relative permittivity&apos;</translation>
    </message>
    <message>
        <source>总的传输线数目  N</source>
        <translation>Number of wires N</translation>
    </message>
    <message>
        <source>傅立叶系数的个数  NF</source>
        <translation>Fourier coefficients NF</translation>
    </message>
    <message>
        <source>参考导体的数目  IREF</source>
        <translation>Reference wire IREF</translation>
    </message>
    <message>
        <source>导线半径  RW (毫米)</source>
        <translation>Wire radius RW (mm)</translation>
    </message>
    <message>
        <source>绝缘层厚度  TD (毫米)</source>
        <translation>Insulation thickness TD (mm)</translation>
    </message>
    <message>
        <source>对 &apos;绝缘层厚度&apos; 进行动态分析</source>
        <translation>Dynamic analysis of &apos;insulation thickness&apos;</translation>
    </message>
    <message>
        <source>绝缘层相对介电常数  ER</source>
        <translation>Insulation permittivity ER</translation>
    </message>
    <message>
        <source>相邻线的距离 S (毫米)</source>
        <translation>Wire spacing S (mm)</translation>
    </message>
    <message>
        <source>对 &apos;相邻线的距离&apos; 进行动态分析</source>
        <translation>Dynamic analysis of &apos;wire spacing&apos;</translation>
    </message>
    <message>
        <source>对 &apos;介电常数 ER &apos;进行动态分析</source>
        <translation>Dynamic analysis of &apos;permittivity ER&apos;</translation>
    </message>
    <message>
        <source>对&apos;半径R &apos;进行动态分析</source>
        <translation>Dynamic analysis of &apos;radius R&apos;</translation>
    </message>
    <message>
        <source>半 径  R(毫米)</source>
        <translation>Radius R (mm)</translation>
    </message>
    <message>
        <source>导  线  数  目 N</source>
        <translation>Number of wires N</translation>
    </message>
    <message>
        <source>介  电  常  数 ER</source>
        <translation>Permittivity ER</translation>
    </message>
    <message>
        <source>磁   导   率  MUR</source>
        <translation>Permeability MUR</translation>
    </message>
    <message>
        <source>参考导体半径R0(毫米)</source>
        <translation>Reference wire radius R0 (mm)</translation>
    </message>
    <message>
        <source>X  (米)</source>
        <translation>X (m)</translation>
    </message>
    <message>
        <source>Y  (米)</source>
        <translation>Y (m)</translation>
    </message>
    <message>
        <source>导  线  数  目    N</source>
        <translation>Number of wires N</translation>
    </message>
    <message>
        <source>介 电 常 数 ER</source>
        <translation>Permittivity ER</translation>
    </message>
    <message>
        <source>磁  导  率 MUR</source>
        <translation>Permeability MUR</translation>
    </message>
    <message>
        <source>屏 蔽 罩 的 内 径 R0(毫米)</source>
        <translation>Shield inner radius R0 (mm)</translation>
    </message>
    <message>
        <source>到屏蔽中心的距离 D(毫米)</source>
        <translation>Distance from shield axis D (mm)</translation>
    </message>
    <message>
        <source>中 心 角  THETA(度)</source>
        <translation>Angle THETA (°)</translation>
    </message>
    <message>
        <source>导  线  数  目  N</source>
        <translation>Number of wires N</translation>
    </message>
    <message>
        <source>介  电  常  数  ER</source>
        <translation>Permittivity ER</translation>
    </message>
    <message>
        <source>导   磁   率  MUR</source>
        <translation>Permeability MUR</translation>
    </message>
    <message>
        <source>离 地 高 度    H(米)</source>
        <translation>Height above plane H (m)</translation>
    </message>
    <message>
        <source>离 纵 轴 距 离 Y(米)</source>
        <translation>Distance from axis Y (m)</translation>
    </message>
    <message>
        <source>线宽(毫米)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>对 &apos;线宽&apos; 进行动态分析</source>
        <translation>Dynamic analysis of &apos;width&apos;</translation>
    </message>
    <message>
        <source>线间距(毫米)</source>
        <translation>Gap (mm)</translation>
    </message>
    <message>
        <source>对 &apos;线间距&apos; 进行动态分析</source>
        <translation>Dynamic analysis of &apos;gap&apos;</translation>
    </message>
    <message>
        <source>铜厚(毫米)</source>
        <translation>Copper thickness (mm)</translation>
    </message>
    <message>
        <source>介质厚度(毫米)</source>
        <translation>Dielectric thickness (mm)</translation>
    </message>
    <message>
        <source>对 &apos;介质厚度&apos; 进行动态分析</source>
        <translation>Dynamic analysis of &apos;dielectric thickness&apos;</translation>
    </message>
    <message>
        <source>相对介电常数</source>
        <translation>Relative permittivity</translation>
    </message>
    <message>
        <source>覆盖层厚度(毫米)</source>
        <translation>Cover thickness (mm)</translation>
    </message>
    <message>
        <source>覆盖层相对介电常数</source>
        <translation>Cover relative permittivity</translation>
    </message>
    <message>
        <source>偏离中心距离(毫米)</source>
        <translation>Offset from centre (mm)</translation>
    </message>
</context>
<context>
    <name>wizardmessages</name>
    <message>
        <source>参数不合理,无法计算!</source>
        <translation>Unreasonable parameters; cannot compute!</translation>
    </message>
    <message>
        <source>请输入参数</source>
        <translation>Enter the parameters</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>文件读写错误</source>
        <translation>File read/write error</translation>
    </message>
    <message>
        <source>N不能为1或0
请重新输入</source>
        <translation>N cannot be 1 or 0
Please enter it again</translation>
    </message>
    <message>
        <source>参考导线标号不能超过导线总数目
请重新输入</source>
        <translation>The reference land number cannot exceed the number of lands
Please enter it again</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>参数不全!</source>
        <translation>Parameters incomplete!</translation>
    </message>
    <message>
        <source>导体间隔应大于宽度!</source>
        <translation>The spacing must exceed the width!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>参数不合理,无法计算!
导体数目×分段数不能超过%1</source>
        <translation>Unreasonable parameters; cannot compute!
Lands × segments may not exceed %1</translation>
    </message>
    <message>
        <source>导线间距不合理</source>
        <translation>Unreasonable wire spacing</translation>
    </message>
    <message>
        <source>传输线数不合理(应&gt;1个)</source>
        <translation>Unreasonable number of wires (must be &gt; 1)</translation>
    </message>
    <message>
        <source>参数不合理,无法计算!
传输线数目×傅立叶系数的个数不能超过%1</source>
        <translation>Unreasonable parameters; cannot compute!
Wires × Fourier coefficients may not exceed %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>导线间隔不合理(位置重叠)</source>
        <translation>Unreasonable wire spacing (wires overlap)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>导线间隔不合理(超出屏蔽罩)</source>
        <translation>Unreasonable wire spacing (outside the shield)</translation>
    </message>
    <message>
        <source>导体超出两平面之间的介质</source>
        <translation>The lands leave the dielectric between the planes</translation>
    </message>
    <message>
        <source>单根导体没有线间距可扫描</source>
        <translation>A single land has no gap to sweep</translation>
    </message>
    <message>
        <source>目标阻抗无法达到</source>
        <translation>The target impedance cannot be reached</translation>
    </message>
    <message>
        <source>目标阻抗</source>
        <translation>Target impedance</translation>
    </message>
</context>
</TS>

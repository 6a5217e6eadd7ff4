<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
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
</TS>

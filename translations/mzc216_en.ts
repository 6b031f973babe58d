<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>mzc::AboutBox</name>
    <message>
        <source>明泽通信软件部开发</source>
        <translation>Developed by the software department of Mingze Communications</translation>
    </message>
    <message>
        <source>MZ-C216 对讲机编程软件</source>
        <translation>MZ-C216 Radio Programming Software</translation>
    </message>
    <message>
        <source>简体中文版 V{version}</source>
        <translation>English version V{version}</translation>
        <extra-traditional>繁体中文版 V{version}</extra-traditional>
    </message>
    <message>
        <source>发布：2012.05</source>
        <translation>Released: 2012.05</translation>
    </message>
    <message>
        <source>本程序按 GNU 通用公共许可证第 3 版或更新版本授权</source>
        <translation>Licensed under the GNU General Public License, version 3 or later</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>mzc::AccessCodeDialog</name>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>mzc::BackupsDialog</name>
    <message>
        <source>备份</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>备份文件夹：</source>
        <translation>Backup folder:</translation>
    </message>
    <message>
        <source>读频时间</source>
        <translation>Read at</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>已用信道</source>
        <translation>Channels in use</translation>
    </message>
    <message>
        <source>还没有备份。每次从对讲机读频成功后，都会在这里自动保存一份。</source>
        <translation>No backups yet. Every successful read from a radio is kept here.</translation>
    </message>
    <message>
        <source>打开文件夹(&amp;F)</source>
        <translation>Show &amp;folder</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelTable</name>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>载波</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>窄带</source>
        <translation>Narrow</translation>
    </message>
    <message>
        <source>宽带</source>
        <translation>Wide</translation>
    </message>
    <message>
        <source>无</source>
        <translation>No</translation>
    </message>
    <message>
        <source>有</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>信道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>RX frequency</translation>
    </message>
    <message>
        <source>亚音频</source>
        <translation>QT/DQT</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>TX frequency</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>禁发</source>
        <translation>Busy lock</translation>
    </message>
    <message>
        <source>宽\窄带</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>扫描添加</source>
        <translation>Scan</translation>
    </message>
</context>
<context>
    <name>mzc::EmbeddedInfoDialog</name>
    <message>
        <source>嵌入信息</source>
        <translation>Embedded information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>mzc::FleetWriteDialog</name>
    <message>
        <source>批量写频</source>
        <translation>Write to several radios</translation>
    </message>
    <message>
        <source>逐台写入所选端口（每按一次回车写一台）</source>
        <translation>One radio after another on the chosen port (Enter writes the next)</translation>
    </message>
    <message>
        <source>同时写入所有勾选的端口</source>
        <translation>All ticked ports at once</translation>
    </message>
    <message>
        <source>其他端口：</source>
        <translation>Other port:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>写入后读回校验</source>
        <translation>Verify each radio after writing</translation>
    </message>
    <message>
        <source>结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>mzc::KeySettingsDialog</name>
    <message>
        <source>键设定</source>
        <translation>Key settings</translation>
    </message>
    <message>
        <source>PF1</source>
        <translation>PF1</translation>
    </message>
    <message>
        <source>PF2</source>
        <translation>PF2</translation>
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
        <source>自动拨号</source>
        <translation>Auto dial</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>按键锁定</source>
        <translation>Key lock</translation>
    </message>
    <message>
        <source>按键锁定及备份</source>
        <translation>Key lock and backup</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>监听瞬时</source>
        <translation>Momentary monitor</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>扫描+暂时删除</source>
        <translation>Scan + nuisance delete</translation>
    </message>
    <message>
        <source>照明灯开关</source>
        <translation>Flashlight on/off</translation>
    </message>
    <message>
        <source>取消静噪</source>
        <translation>Squelch off</translation>
    </message>
    <message>
        <source>瞬时取消静噪</source>
        <translation>Momentary squelch off</translation>
    </message>
    <message>
        <source>暂时删除</source>
        <translation>Nuisance delete</translation>
    </message>
</context>
<context>
    <name>mzc::LocalMessageBox</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>mzc::MainWindow</name>
    <message>
        <source>本软件版权归明泽通信所有  www.example.com/mz-c216</source>
        <translation>Copyright of this software: Mingze Communications  www.example.com/mz-c216</translation>
    </message>
    <message>
        <source>MZ-C216 对讲机编程软件 V{version}</source>
        <translation>MZ-C216 Radio Programming Software V{version}</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>最近打开的文件</source>
        <translation>Open recent</translation>
    </message>
    <message>
        <source>清除列表</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>备份(&amp;B)…</source>
        <translation>&amp;Backups…</translation>
    </message>
    <message>
        <source>导入信道(&amp;I)…</source>
        <translation>&amp;Import channels…</translation>
    </message>
    <message>
        <source>导出信道(&amp;E)…</source>
        <translation>&amp;Export channels…</translation>
    </message>
    <message>
        <source>打印(&amp;P)…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>导出为 PDF(&amp;D)…</source>
        <translation>Export as P&amp;DF…</translation>
    </message>
    <message>
        <source>打印全部信道（含空信道）</source>
        <translation>Print all channels (free ones too)</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>清空信道</source>
        <translation>Clear channel</translation>
    </message>
    <message>
        <source>插入信道</source>
        <translation>Insert channel</translation>
    </message>
    <message>
        <source>删除信道</source>
        <translation>Delete channel</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>编程(&amp;P)</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>读频(&amp;R)</source>
        <translation>&amp;Read from radio</translation>
    </message>
    <message>
        <source>写频(&amp;W)</source>
        <translation>&amp;Write to radio</translation>
    </message>
    <message>
        <source>写频并校验(&amp;V)</source>
        <translation>Write and &amp;verify</translation>
    </message>
    <message>
        <source>批量写频(&amp;M)…</source>
        <translation>Write to &amp;several radios…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>可选功能</source>
        <translation>Optional functions</translation>
    </message>
    <message>
        <source>键设定</source>
        <translation>Key settings</translation>
    </message>
    <message>
        <source>嵌入信息</source>
        <translation>Embedded information</translation>
    </message>
    <message>
        <source>调试(&amp;D)</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>测试频率</source>
        <translation>Test frequencies</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>锁定(&amp;L)</source>
        <translation>&amp;Lock</translation>
    </message>
    <message>
        <source>通信端口(&amp;V)</source>
        <translation>&amp;Communication port</translation>
    </message>
    <message>
        <source>语言选择(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Chinese (Simplified)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chinese (Traditional)</translation>
    </message>
    <message>
        <source>English (英文)</source>
        <translation>English</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>帮助主题  F1</source>
        <translation>Help topics	F1</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>Read from radio</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>Write to radio</translation>
    </message>
    <message>
        <source>机型选择</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>语言通知</source>
        <translation>Voice prompts</translation>
    </message>
    <message>
        <source>发射超时</source>
        <translation>TX time-out</translation>
    </message>
    <message>
        <source>发射超时预警</source>
        <translation>Time-out alert</translation>
    </message>
    <message>
        <source>静噪等级</source>
        <translation>Squelch level</translation>
    </message>
    <message>
        <source>省电</source>
        <translation>Battery saver</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>mzc::OptionalFunctionsDialog</name>
    <message>
        <source>可选功能</source>
        <translation>Optional functions</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>取消操作</source>
        <translation>Cancel operation</translation>
    </message>
    <message>
        <source>接收时禁止VOX</source>
        <translation>No VOX while receiving</translation>
    </message>
    <message>
        <source>VOX功能</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>VOX增益电平</source>
        <translation>VOX gain</translation>
    </message>
    <message>
        <source>VOX延迟时间</source>
        <translation>VOX delay</translation>
    </message>
    <message>
        <source>VOX可进行音调</source>
        <translation>VOX volume control</translation>
    </message>
    <message>
        <source>PTT ID</source>
        <translation>PTT ID</translation>
    </message>
    <message>
        <source>开机提示音</source>
        <translation>Power-on beep</translation>
    </message>
    <message>
        <source>优先</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>优先信道</source>
        <translation>Priority channel</translation>
    </message>
    <message>
        <source>回扫时间A</source>
        <translation>Look-back time A</translation>
    </message>
    <message>
        <source>回扫时间B</source>
        <translation>Look-back time B</translation>
    </message>
    <message>
        <source>返回信道</source>
        <translation>Revert channel</translation>
    </message>
    <message>
        <source>扫描接收恢复延时时间(秒)</source>
        <translation>Resume after receiving (s)</translation>
    </message>
    <message>
        <source>扫描发射恢复延时时间(秒)</source>
        <translation>Resume after transmitting (s)</translation>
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
        <source>发射开始</source>
        <translation>TX start</translation>
    </message>
    <message>
        <source>发射结束</source>
        <translation>TX end</translation>
    </message>
    <message>
        <source>两者</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>选定</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>空</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>选定+当前</source>
        <translation>Selected + current</translation>
    </message>
    <message>
        <source>优先+当前</source>
        <translation>Priority + current</translation>
    </message>
    <message>
        <source>0.3 秒</source>
        <translation>0.3 s</translation>
    </message>
    <message>
        <source>0.5 秒</source>
        <translation>0.5 s</translation>
    </message>
    <message>
        <source>1 秒</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>1.5 秒</source>
        <translation>1.5 s</translation>
    </message>
    <message>
        <source>2 秒</source>
        <translation>2 s</translation>
    </message>
    <message>
        <source>3 秒</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>发射开始(16位)</source>
        <translation>TX start code (16 digits)</translation>
    </message>
    <message>
        <source>发射结束(16位)</source>
        <translation>TX end code (16 digits)</translation>
    </message>
    <message>
        <source>ID码</source>
        <translation>ID code</translation>
    </message>
    <message>
        <source>DTMF 速率</source>
        <translation>DTMF rate</translation>
    </message>
    <message>
        <source>首位数码时间</source>
        <translation>First digit time</translation>
    </message>
    <message>
        <source>首位数码延迟</source>
        <translation>First digit delay</translation>
    </message>
    <message>
        <source>*和#音</source>
        <translation>* and # tone</translation>
    </message>
    <message>
        <source>D键设定</source>
        <translation>D key</translation>
    </message>
    <message>
        <source>DTMF 侧音</source>
        <translation>DTMF side tone</translation>
    </message>
    <message>
        <source>组呼码</source>
        <translation>Group call code</translation>
    </message>
    <message>
        <source>自动复位定时器</source>
        <translation>Auto reset time</translation>
    </message>
    <message>
        <source>6 位/秒</source>
        <translation>6 digits/s</translation>
    </message>
    <message>
        <source>8 位/秒</source>
        <translation>8 digits/s</translation>
    </message>
    <message>
        <source>10 位/秒</source>
        <translation>10 digits/s</translation>
    </message>
    <message>
        <source>15 位/秒</source>
        <translation>15 digits/s</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>100 毫秒</source>
        <translation>100 ms</translation>
    </message>
    <message>
        <source>500 毫秒</source>
        <translation>500 ms</translation>
    </message>
    <message>
        <source>1000 毫秒</source>
        <translation>1000 ms</translation>
    </message>
    <message>
        <source>D码</source>
        <translation>D code</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>自动拨号存储器</source>
        <translation>Auto-dial memory</translation>
    </message>
</context>
<context>
    <name>mzc::PowerCalibrationDialog</name>
    <message>
        <source>调试</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>发射高功率</source>
        <translation>TX high power</translation>
    </message>
    <message>
        <source>发射低功率</source>
        <translation>TX low power</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>mzc::SettingLists</name>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 毫秒</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 级</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>mzc::TestFrequencyDialog</name>
    <message>
        <source>测试频率</source>
        <translation>Test frequencies</translation>
    </message>
    <message>
        <source>频道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>RX frequency</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>TX frequency</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>

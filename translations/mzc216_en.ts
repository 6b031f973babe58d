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
    <message>
        <source>简体中文版 V%1</source>
        <translation>English version V%1</translation>
        <extra-traditional>繁体中文版 V%1</extra-traditional>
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
    <name>mzc::AtomicFileWriter</name>
    <message>
        <source>它是符号链接的循环，不指向任何文件，因此不写入；请删除这些链接或另选一个文件名</source>
        <translation>it is a loop of symbolic links that leads to no file, so nothing is written there; remove the links or choose another file name</translation>
    </message>
    <message>
        <source>它已存在，且不是普通文件（而是设备、文件夹或管道等），不能被替换；请另选一个文件名</source>
        <translation>it exists and is not a regular file (it is a device, folder, pipe or the like), so it is not replaced; choose another file name</translation>
    </message>
    <message>
        <source>文件是只读的，因此不替换它；请先取消只读，或另选一个文件名</source>
        <translation>the file is read-only, so it is not replaced; make it writable or choose another file name</translation>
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
    <name>mzc::BandChoice</name>
    <message>
        <source>改变频段将清除频道列表，确定吗？</source>
        <translation>Changing the band clears the channel list. Continue?</translation>
    </message>
    <message>
        <source>注意！</source>
        <translation>Caution</translation>
    </message>
</context>
<context>
    <name>mzc::BoundedFileRead</name>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>the file is larger than %1 bytes</translation>
    </message>
</context>
<context>
    <name>mzc::CalibrationLock</name>
    <message>
        <source>密码错误，请与管理员联系！</source>
        <translation>Wrong password. Ask your administrator for it.</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelBandCheck</name>
    <message>
        <source>%1-%2MHz（含 %1MHz，不含 %2MHz）</source>
        <translation>%1-%2 MHz (%1 MHz included, %2 MHz not)</translation>
    </message>
    <message>
        <source>接收 %1</source>
        <translation>receive %1</translation>
    </message>
    <message>
        <source>发射 %1</source>
        <translation>transmit %1</translation>
    </message>
    <message>
        <source>信道%1（%2）</source>
        <translation>channel %1 (%2)</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>、</source>
        <translation>; </translation>
    </message>
    <message>
        <source>，另有 1 个信道</source>
        <translation>; and 1 more channel</translation>
    </message>
    <message>
        <source>，另有 %1 个信道</source>
        <translation>; and %1 more channels</translation>
    </message>
    <message>
        <source>%1 %2 超出频段 %3。改正之前不能写频。</source>
        <translation>The %1 %2 lies outside the band %3. Nothing can be written to a radio until it is corrected.</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>receive frequency</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>transmit frequency</translation>
    </message>
    <message>
        <source>从对讲机读出的信道中，有频率超出频段 %1：
%2。</source>
        <translation>Channels read from the radio lie outside its band %1:
%2.</translation>
    </message>
    <message>
        <source>文件“%1”中，有信道的频率超出它的频段 %2：
%3。</source>
        <translation>Channels of &quot;%1&quot; lie outside its band %2:
%3.</translation>
    </message>
    <message>
        <source>这些频率在表中以红色标出。请改正这些频率（或删除这些信道），否则不能写频。</source>
        <translation>They are marked in red in the table. Correct these frequencies (or delete these channels): until then nothing can be written to a radio.</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelPlan</name>
    <message>
        <source>MZ-C216 对讲机编程软件 V%1</source>
        <translation>MZ-C216 Radio Programming Software V%1</translation>
    </message>
    <message>
        <source>没有使用中的信道。</source>
        <translation>No channel is in use.</translation>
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
        <source>信道计划</source>
        <translation>Channel plan</translation>
    </message>
    <message>
        <source>（未保存）</source>
        <translation>(not saved)</translation>
    </message>
    <message>
        <source>（有未保存的更改）</source>
        <translation> (unsaved changes)</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>信道（全部 16 个）</source>
        <translation>Channels (all 16)</translation>
    </message>
    <message>
        <source>信道（使用中）</source>
        <translation>Channels in use</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>可选功能（与初始值不同的项）</source>
        <translation>Optional functions that differ from their start-up values</translation>
    </message>
    <message>
        <source>无：各项可选功能均为初始值。</source>
        <translation>None: every optional function has its start-up value.</translation>
    </message>
    <message>
        <source>嵌入信息</source>
        <translation>Embedded information</translation>
    </message>
    <message>
        <source>测试频率</source>
        <translation>Test frequencies</translation>
    </message>
    <message>
        <source>自动拨号存储 %1</source>
        <translation>Auto-dial memory %1</translation>
    </message>
    <message>
        <source>，信道 %1</source>
        <translation>, channel %1</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <translation>Line %1</translation>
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
    <name>mzc::FrequencyEntry</name>
    <message>
        <source>超出频段范围 %1-%2MHz（含 %1MHz，不含 %2MHz），请更正频率</source>
        <translation>The frequency is outside the band %1-%2 MHz. Enter a frequency of at least %1 MHz and below %2 MHz.</translation>
    </message>
</context>
<context>
    <name>mzc::FunctionPanel</name>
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
    <name>mzc::ProjectFile</name>
    <message>
        <source>无法打开文件“%1”：%2</source>
        <translation>Cannot open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>文件“%1”是空的，不是本程序的工程文件，无法打开。</source>
        <translation>The file &quot;%1&quot; is empty: it is not a project file of this program and cannot be opened.</translation>
    </message>
    <message>
        <source>文件“%1”不是本程序的工程文件（开头不是 KPL48），无法打开。请选择本程序保存的 .DAT 文件。</source>
        <translation>The file &quot;%1&quot; is not a project file of this program (it does not start with KPL48) and cannot be opened. Choose a .DAT file saved by this program.</translation>
    </message>
    <message>
        <source>文件“%1”是本程序的工程文件，但已损坏：它只有 %2 字节，完整的工程文件有 %3 字节（文件被截断）。请打开完整的副本或读频备份。</source>
        <translation>The file &quot;%1&quot; is a project file of this program, but it is damaged: it holds %2 bytes where a whole one has %3 (it was cut short). Open a whole copy or a backup of a read.</translation>
    </message>
</context>
<context>
    <name>mzc::RegularFileOpen</name>
    <message>
        <source>它是管道（FIFO），不是普通文件，因此不读取</source>
        <translation>it is a pipe (FIFO), not a regular file, so it is not read</translation>
    </message>
    <message>
        <source>它是文件夹，不是普通文件，因此不读取</source>
        <translation>it is a folder, not a regular file, so it is not read</translation>
    </message>
    <message>
        <source>它是设备，不是普通文件，因此不读取</source>
        <translation>it is a device, not a regular file, so it is not read</translation>
    </message>
    <message>
        <source>它是套接字，不是普通文件，因此不读取</source>
        <translation>it is a socket, not a regular file, so it is not read</translation>
    </message>
    <message>
        <source>这不是普通文件，因此不读取</source>
        <translation>it is not a regular file, so it is not read</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>它是符号链接的循环，不指向任何文件</source>
        <translation>it is a loop of symbolic links that leads to no file</translation>
    </message>
</context>
<context>
    <name>mzc::ScanDelay</name>
    <message>
        <source>%1：只能是 %2 到 %3 秒。请改正后再按“确定”。</source>
        <translation>%1: only %2 to %3 seconds can be stored. Correct it, then press OK.</translation>
    </message>
</context>
<context>
    <name>mzc::ScanPriorityRules</name>
    <message>
        <source>当设定为‘固定’时信道不可为空，请重设！</source>
        <translation>A fixed priority needs a programmed channel, and every channel is empty. Program a channel first.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>不可选择空信道，请重新选择！</source>
        <translation>That channel is empty. Choose a programmed channel.</translation>
    </message>
    <message>
        <source>信道%1是固定的扫描优先信道，现已为空，且没有其他信道：扫描优先改为“无”。</source>
        <translation>Channel %1 was the fixed scan priority channel and is now empty. No channel is left, so the scan priority is now None.</translation>
    </message>
    <message>
        <source>信道%1是固定的扫描优先信道，现已为空：优先信道改为信道%2。</source>
        <translation>Channel %1 was the fixed scan priority channel and is now empty. The priority channel is now channel %2.</translation>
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
<context>
    <name>mzc::TextEntry</name>
    <message>
        <source>“%1”</source>
        <comment>one quoted character</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between quoted characters</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>此栏不能输入%1；只能输入 0–9、A–D、* 和 #。</source>
        <comment>one character</comment>
        <translation>The character %1 is not allowed here; allowed: 0–9, A–D, *, #.</translation>
    </message>
    <message>
        <source>此栏不能输入%1；只能输入 0–9、A–D、* 和 #。</source>
        <comment>several characters</comment>
        <translation>The characters %1 are not allowed here; allowed: 0–9, A–D, *, #.</translation>
    </message>
    <message>
        <source>此栏不能输入%1；只能输入 0–9 和小数点。</source>
        <comment>one character</comment>
        <translation>The character %1 is not allowed here; allowed: 0–9 and the decimal point.</translation>
    </message>
    <message>
        <source>此栏不能输入%1；只能输入 0–9 和小数点。</source>
        <comment>several characters</comment>
        <translation>The characters %1 are not allowed here; allowed: 0–9 and the decimal point.</translation>
    </message>
    <message>
        <source>%1无法存入对讲机（GBK 编码中没有这个字符），未输入。</source>
        <translation>The radio cannot store %1 (GBK has no such character); it was not entered.</translation>
    </message>
    <message>
        <source>%1无法存入对讲机（GBK 编码中没有这些字符），未输入。</source>
        <translation>The radio cannot store %1 (GBK has no such characters); they were not entered.</translation>
    </message>
    <message>
        <source>此栏最多 %1 位，加上这次输入将有 %2 位，因此未输入。</source>
        <translation>This box holds at most %1 characters; with this entry it would hold %2, so it was not entered.</translation>
    </message>
    <message>
        <source>此栏最多 %1 个字符（ddd.ddddd），加上这次输入将有 %2 个，因此未输入。</source>
        <translation>This box holds at most %1 characters (ddd.ddddd); with this entry it would hold %2, so it was not entered.</translation>
    </message>
    <message>
        <source>此栏最多 %1 个字节（一个汉字占 2 个字节），加上这次输入将占 %2 个字节，因此未输入。</source>
        <translation>This box holds at most %1 bytes (a Chinese character takes 2); with this entry it would take %2, so it was not entered.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>two sentences of one message</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>mzc::ToneEntry</name>
    <message>
        <source>DCS 代码只有八进制数字 0～7</source>
        <translation>a DCS code has octal digits only, 0 to 7</translation>
    </message>
    <message>
        <source>DCS 代码后面要加 N 或 I</source>
        <translation>a DCS code ends in N (normal) or I (inverted)</translation>
    </message>
    <message>
        <source>D 后面缺少代码数字</source>
        <translation>the digits of the DCS code are missing</translation>
    </message>
    <message>
        <source>CTCSS 亚音频在 %1 到 %2 之间</source>
        <translation>a CTCSS tone lies between %1 and %2</translation>
    </message>
    <message>
        <source>它既不是 CTCSS 亚音频，也不是 DCS 代码</source>
        <translation>it is neither a CTCSS tone nor a DCS code</translation>
    </message>
    <message>
        <source>亚音频“%1”无效：%2。
请输入列表中的 CTCSS 亚音频（如 88.5），或 DCS 代码：D、列表中的八进制代码、N 或 I（如 D023N）。按 Esc 键放弃修改。</source>
        <translation>&quot;%1&quot; is not a QT/DQT value: %2.
Enter a CTCSS tone from the list (such as 88.5), or a DCS code: D, an octal code from the list, then N or I (such as D023N). Press Escape to leave the cell as it was.</translation>
    </message>
</context>
</TS>

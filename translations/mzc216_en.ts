<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>mzc</name>
    <message>
        <source>这条记录没有记下工程文件（写入的是未保存的内容），无法照它再次编程。请打开该单元的工程文件，用“编程工作台”为它编程。</source>
        <translation>This record names no project file (what was written had not been saved), so the unit cannot be programmed again from it. Open the unit&apos;s project file and program it with the Bench.</translation>
    </message>
    <message>
        <source>记录中的工程文件“%1”已不存在，无法照它再次编程。请把它放回原处，或打开该单元现在的工程文件，用“编程工作台”为它编程。</source>
        <translation>The project file &quot;%1&quot; that the record names no longer exists, so the unit cannot be programmed again from it. Put the file back, or open the unit&apos;s current project file and program it with the Bench.</translation>
    </message>
</context>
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
    <name>mzc::BackupStore</name>
    <message>
        <source>无法创建文件夹“%1”</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>同一秒内的备份过多（%1）</source>
        <translation>too many backups within one second in %1</translation>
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
    <message>
        <source>无法打开文件夹“%1”：本机没有可打开文件夹的程序。请在文件管理器中打开这个文件夹。</source>
        <translation>Cannot open the folder &quot;%1&quot;: no program on this computer opens folders. Open the folder in your file manager.</translation>
    </message>
    <message>
        <source>备份列表</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>每行一次读频的备份，最新的在前</source>
        <translation>One backup of a read per row, newest first</translation>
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
    <name>mzc::BenchDialog</name>
    <message>
        <source>单元列表 (*.csv);;所有文件 (*)</source>
        <translation>Unit lists (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>编程工作台</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>工程：</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>客户(&amp;U)：</source>
        <translation>C&amp;ustomer:</translation>
    </message>
    <message>
        <source>按编号生成单元</source>
        <translation>Number the units</translation>
    </message>
    <message>
        <source>数量(&amp;N)：</source>
        <translation>&amp;Number of units:</translation>
    </message>
    <message>
        <source>首个 ID 码(&amp;I)：</source>
        <translation>First &amp;ID code:</translation>
    </message>
    <message>
        <source>信息行 1(&amp;F)：</source>
        <translation>In&amp;fo line 1:</translation>
    </message>
    <message>
        <source>{n} 是单元序号，{n:02} 是至少两位的序号，{id} 是 ID 码</source>
        <translation>{n} is the unit&apos;s number, {n:02} the number with at least two digits, {id} its ID code</translation>
    </message>
    <message>
        <source>生成(&amp;G)</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>载入单元(&amp;L)…</source>
        <translation>&amp;Load units…</translation>
    </message>
    <message>
        <source>单元</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>ID 码</source>
        <translation>ID code</translation>
    </message>
    <message>
        <source>信息行 1</source>
        <translation>Info line 1</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>逐台写入所选端口(&amp;O)</source>
        <translation>One radio at a time on the ch&amp;osen port</translation>
    </message>
    <message>
        <source>依次写入所有勾选的端口(&amp;E)</source>
        <translation>On &amp;each ticked port in turn</translation>
    </message>
    <message>
        <source>添加端口</source>
        <translation>Add port</translation>
    </message>
    <message>
        <source>写入后读回校验(&amp;V)</source>
        <translation>&amp;Verify by reading back</translation>
    </message>
    <message>
        <source>写频(&amp;W)</source>
        <translation>&amp;Write</translation>
    </message>
    <message>
        <source>跳过(&amp;S)</source>
        <translation>&amp;Skip</translation>
    </message>
    <message>
        <source>重复上一台(&amp;R)</source>
        <translation>&amp;Repeat last</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>单元列表中有些行未被采用：</source>
        <translation>Some rows of the unit list were not taken:</translation>
    </message>
    <message>
        <source>虚拟对讲机 (sim)</source>
        <translation>Virtual radio (sim)</translation>
    </message>
    <message>
        <source>单元列表中没有可用的单元。每行至少要有单元名（Unit 列）。</source>
        <translation>The unit list holds no unit that can be used. Each row needs at least a unit name (the Unit column).</translation>
    </message>
    <message>
        <source>首个 ID 码必须是一个非负整数，例如 101。</source>
        <translation>The first ID code must be a whole number of 0 or more, such as 101.</translation>
    </message>
    <message>
        <source>还没有单元。请先载入单元列表，或按编号生成单元。</source>
        <translation>There are no units yet. Load a unit list or number the units first.</translation>
    </message>
    <message>
        <source>请先勾选要写频的端口。</source>
        <translation>Tick the ports to write to first.</translation>
    </message>
    <message>
        <source>（未能记入日志：%1）</source>
        <translation>(not kept in the log: %1)</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>下一台：单元 %1</source>
        <translation>Next: unit %1</translation>
    </message>
    <message>
        <source>下一台：单元 %1（ID %2）</source>
        <translation>Next: unit %1 (ID %2)</translation>
    </message>
    <message>
        <source>还没有单元</source>
        <translation>No units yet</translation>
    </message>
    <message>
        <source>所有单元都已编程</source>
        <translation>Every unit is programmed</translation>
    </message>
    <message>
        <source>已插入写频线 %1：这台对讲机写完后可以选用它。</source>
        <translation>Cable %1 plugged in: choose it once this radio is done.</translation>
    </message>
    <message>
        <source>已插入写频线 %1：已选用。</source>
        <translation>Cable %1 plugged in: chosen.</translation>
    </message>
    <message>
        <source>写频线 %1 已拔出。</source>
        <translation>Cable %1 was unplugged.</translation>
    </message>
    <message>
        <source>单元列表</source>
        <translation>Unit list</translation>
    </message>
    <message>
        <source>每行一台对讲机：单元、ID 码、信息行 1 和状态</source>
        <translation>One radio per row: unit, ID code, information line 1 and state</translation>
    </message>
    <message>
        <source>所选端口</source>
        <translation>Chosen port</translation>
    </message>
    <message>
        <source>端口列表</source>
        <translation>Port list</translation>
    </message>
    <message>
        <source>勾选的端口依次写入</source>
        <translation>The ticked ports are written one after another</translation>
    </message>
    <message>
        <source>要添加的端口名称</source>
        <translation>Name of the port to add</translation>
    </message>
    <message>
        <source>写入结果</source>
        <translation>Write results</translation>
    </message>
    <message>
        <source>用新的 %1 个单元替换“%2”中现有的 %3 个单元吗？
被替换的单元列表会另存一份副本。</source>
        <translation>Replace the %3 units of &quot;%2&quot; with the %1 new units?
A copy of the replaced unit list is kept beside it.</translation>
    </message>
    <message>
        <source>单元列表未被替换。</source>
        <translation>The unit list was not replaced.</translation>
    </message>
    <message>
        <source>这个任务的所有单元都已编程（见编程日志）。要为某个单元再编程一台对讲机，请在列表中选中它。</source>
        <translation>Every unit of this job is programmed (see the programming log). To program another radio with a unit, choose the unit in the list.</translation>
    </message>
    <message>
        <source>未写入：所有单元都已编程</source>
        <translation>not written: every unit is programmed</translation>
    </message>
    <message>
        <source>未写入：没有给出已编程的身份</source>
        <translation>not written: a programmed identity was not given to another radio</translation>
    </message>
    <message>
        <source>未写入</source>
        <translation>not written</translation>
    </message>
    <message>
        <source>本轮：%1</source>
        <translation>This round: %1</translation>
    </message>
    <message>
        <source>单元 %1 已于 %2 为这个客户和任务编程。
再给另一台对讲机同样的身份（%3）吗？</source>
        <translation>Unit %1 was programmed for this customer and job on %2.
Give another radio the same identity (%3)?</translation>
    </message>
    <message>
        <source>ID 码不变</source>
        <translation>the project&apos;s ID code</translation>
    </message>
    <message>
        <source>ID 码 %1</source>
        <translation>ID code %1</translation>
    </message>
    <message>
        <source>编程日志中，ID 码 %1 已于 %2 给了这个客户的一台对讲机（任务 %3，单元 %4）。
再把它给另一台对讲机吗？</source>
        <translation>The programming log holds ID code %1 as given to a radio of this customer on %2 (job %3, unit %4).
Give it to another radio too?</translation>
    </message>
    <message>
        <source>失败：%1</source>
        <translation>failed: %1</translation>
    </message>
    <message>
        <source>已写入并校验：单元 %1</source>
        <translation>written and verified: unit %1</translation>
    </message>
    <message>
        <source>已写入：单元 %1</source>
        <translation>written: unit %1</translation>
    </message>
    <message>
        <source>失败（单元 %1）：%2</source>
        <translation>failed (unit %1): %2</translation>
    </message>
    <message>
        <source>所有单元都已编程，没有可跳过的单元。</source>
        <translation>Every unit is programmed: there is no unit to skip.</translation>
    </message>
    <message>
        <source>单元 %1 是唯一剩下的单元，无法跳过。</source>
        <translation>Unit %1 is the only unit left: it cannot be skipped.</translation>
    </message>
    <message>
        <source>这次还没有写好的对讲机，没有可以重复的单元。</source>
        <translation>No radio has been written yet: there is no unit to repeat.</translation>
    </message>
    <message>
        <source>已编程 %1</source>
        <translation>Programmed %1</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>这台对讲机的写入进度</source>
        <translation>Progress of writing this radio</translation>
    </message>
</context>
<context>
    <name>mzc::BenchJob</name>
    <message>
        <source>无法读取单元列表“%1”：%2</source>
        <translation>Cannot read the unit list &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>无法保留单元列表“%1”的副本：%2</source>
        <translation>Cannot keep a copy of the unit list &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>同名的副本太多</source>
        <translation>too many copies of the same name</translation>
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
    <name>mzc::CableWatch</name>
    <message>
        <source>已插入写频线，已选用串口 %1。</source>
        <translation>Programming cable plugged in: port %1 is now in use.</translation>
    </message>
    <message>
        <source>写频线已拔出（串口 %1）。重新插入后，请在“通信端口”菜单中选择串口。</source>
        <translation>The programming cable was unplugged (port %1). Plug it in again and choose the port in the menu &apos;Communication port&apos;.</translation>
    </message>
    <message>
        <source>写频线已拔出（串口 %1）。重新插入同一根写频线后，程序会自动选用它。</source>
        <translation>The programming cable was unplugged (port %1). Plug the same cable in again and the program will use it.</translation>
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
    <name>mzc::ChannelCsvTexts</name>
    <message>
        <source>文本超过 %1 MiB，不是信道表。请选择信道表的 CSV 文件。</source>
        <translation>The text is larger than %1 MiB, too large for a channel list. Choose the CSV file of a channel list.</translation>
    </message>
    <message>
        <source>文本不是 UTF-8 编码。请在表格软件中将其另存为“CSV UTF-8”后重试。</source>
        <translation>The text is not UTF-8. Save it as &quot;CSV UTF-8&quot; in the spreadsheet program and try again.</translation>
    </message>
    <message>
        <source>文本是空的，没有信道表。请选择信道表的 CSV 文件。</source>
        <translation>The text is empty: it holds no channel list. Choose the CSV file of a channel list.</translation>
    </message>
    <message>
        <source>第一行不是信道表的标题行（引号未闭合或超过 %1 列）。第一行须列出各列名称，至少包括 Location 和 Frequency。</source>
        <translation>The first line is not the header of a channel list (a quote is not closed or it has more than %1 columns). The first line must name the columns, Location and Frequency at least.</translation>
    </message>
    <message>
        <source>第一行缺少列 %1，不是信道表的标题行。第一行须列出各列名称，至少包括 Location 和 Frequency。</source>
        <translation>The first line lacks the column %1, so it is not the header of a channel list. The first line must name the columns, Location and Frequency at least.</translation>
    </message>
    <message>
        <source>文本超过 %1 行，不是信道表（对讲机只有 16 个信道）。请检查所选文件。</source>
        <translation>The text has more than %1 rows, too many for a channel list (the radio has 16 channels). Check the chosen file.</translation>
    </message>
    <message>
        <source>引号没有闭合，该行一直延续到文本末尾；请补上引号</source>
        <translation>a quote is not closed, so the row runs to the end of the text; close the quoted field</translation>
    </message>
    <message>
        <source>超过 %1 个字段</source>
        <translation>it has more than %1 fields</translation>
    </message>
    <message>
        <source>Location“%1”不是信道号</source>
        <translation>Location &quot;%1&quot; is not a channel number</translation>
    </message>
    <message>
        <source>该行对应信道 %1，超出最后一个信道 %2</source>
        <translation>it would go to channel %1, beyond the last channel %2</translation>
    </message>
    <message>
        <source>%1“%2”不是以 MHz 为单位的频率</source>
        <translation>%1 &quot;%2&quot; is not a frequency in MHz</translation>
    </message>
    <message>
        <source>接收频率 %1 超出频段范围 %2；请先选择相应频段或更正频率</source>
        <translation>the receive frequency %1 is beyond the frequency range %2; choose the band first or correct the frequency</translation>
    </message>
    <message>
        <source>发射频率 %1 超出频段范围 %2；请更正 Duplex 和 Offset</source>
        <translation>the transmit frequency %1 is beyond the frequency range %2; correct Duplex and Offset</translation>
    </message>
    <message>
        <source>Duplex“%1”不可用（可用：空、+、-、split、off）</source>
        <translation>Duplex &quot;%1&quot; is not available (empty, +, -, split or off)</translation>
    </message>
    <message>
        <source>Tone“%1”不可用（可用：空、Tone、TSQL、DTCS、Cross）</source>
        <translation>Tone &quot;%1&quot; is not available (empty, Tone, TSQL, DTCS or Cross)</translation>
    </message>
    <message>
        <source>CrossMode“%1”不可用（形如 Tone-&gt;DTCS，两边为 Tone、DTCS 或空）</source>
        <translation>CrossMode &quot;%1&quot; is not available (such as Tone-&gt;DTCS, each side Tone, DTCS or empty)</translation>
    </message>
    <message>
        <source>%1“%2”不是可用的 CTCSS 亚音频（67.0 至 254.1）</source>
        <translation>%1 &quot;%2&quot; is not an available CTCSS tone (67.0 to 254.1)</translation>
    </message>
    <message>
        <source>%1“%2”不是可用的 DCS 数字亚音（八进制数字，最大 777）</source>
        <translation>%1 &quot;%2&quot; is not an available DCS code (octal digits, up to 777)</translation>
    </message>
    <message>
        <source>DtcsPolarity“%1”不可用（两个字母 N 或 R，发射在前）</source>
        <translation>DtcsPolarity &quot;%1&quot; is not available (two letters N or R, transmit first)</translation>
    </message>
    <message>
        <source>Mode“%1”不可用：本机只有 FM（宽带）和 NFM（窄带）</source>
        <translation>Mode &quot;%1&quot; is not available: the radio has FM (wide) and NFM (narrow) only</translation>
    </message>
    <message>
        <source>Power“%1”无法识别（可用：瓦数如 5.0W，或 Low、High）</source>
        <translation>Power &quot;%1&quot; cannot be read (watts such as 5.0W, or Low or High)</translation>
    </message>
    <message>
        <source>信道 %1 由第 %2 行取代（两行对应同一信道，以后一行为准）</source>
        <translation>channel %1 is taken by line %2 instead (two rows for one channel: the later one wins)</translation>
    </message>
    <message>
        <source>接收频率 %1 已移到信道步进上：%2</source>
        <translation>the receive frequency %1 was moved onto the channel raster: %2</translation>
    </message>
    <message>
        <source>发射频率 %1 已移到信道步进上：%2</source>
        <translation>the transmit frequency %1 was moved onto the channel raster: %2</translation>
    </message>
    <message>
        <source>亚音频 %1 不在本机的亚音频列表中，已按原值保留</source>
        <translation>the tone %1 is not in the radio&apos;s tone list; it is kept as given</translation>
    </message>
    <message>
        <source>%1 中的亚音频已调整：%2 → %3</source>
        <translation>the tone in %1 was adjusted: %2 → %3</translation>
    </message>
    <message>
        <source>%1 中的亚音频已调整：%2 → %3，且 %3 不在本机的亚音频列表中</source>
        <translation>the tone in %1 was adjusted: %2 → %3, a tone the radio&apos;s tone list lacks</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>没有更改任何信道：每一行都被拒绝。请按上述原因更正后重试。</source>
        <translation>No channel was changed: every row was refused. Correct the rows as listed and try again.</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelFileCommands</name>
    <message>
        <source>……另有%1行</source>
        <translation>… and %1 more lines</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>无法导入文件“%1”：%2</source>
        <translation>Cannot import the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>无法导入文件“%1”：
%2</source>
        <translation>Cannot import the file &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>文件“%1”中的%2行将写入信道 %3。

%4

是否导入？</source>
        <translation>%2 rows of &quot;%1&quot; will go into channels %3.

%4

Import them?</translation>
    </message>
    <message>
        <source>没有正在使用的信道，无可导出。</source>
        <translation>No channel is in use, so there is nothing to export.</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelGrid</name>
    <message>
        <source>信道表</source>
        <translation>Channel table</translation>
    </message>
    <message>
        <source>16 个信道，每行一个。Enter 或 F2 编辑单元格，Tab 转到下一个单元格，Ctrl+Tab 离开表格</source>
        <translation>16 channels, one per row. Enter or F2 edits a cell, Tab goes to the next cell, Ctrl+Tab leaves the table</translation>
    </message>
    <message>
        <source>信道 %2 的%1已清空</source>
        <translation>%1 of channel %2 cleared</translation>
    </message>
    <message>
        <source>信道 %2 的%1已设为 %3</source>
        <translation>%1 of channel %2 set to %3</translation>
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
    <message>
        <source>计划检查</source>
        <translation>Plan check</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelRowCommands</name>
    <message>
        <source>……另有%1行</source>
        <translation>… and %1 more lines</translation>
    </message>
    <message>
        <source>信道16正在使用，无法插入信道：请先删除一个信道。</source>
        <translation>Channel 16 is in use, so no channel can be inserted. Delete a channel first.</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelSetCommands</name>
    <message>
        <source>找不到信道组文件夹（应在安装目录下的“%1”）。
请重新安装本程序。</source>
        <translation>The folder of the channel sets was not found (it belongs in “%1” under the installation folder).
Please install the program again.</translation>
    </message>
    <message>
        <source>无法读取信道组文件“%1”：%2
请重新安装本程序。</source>
        <translation>Cannot read the channel set “%1”: %2
Please install the program again.</translation>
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
    <message>
        <source>信道号</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>接收亚音频</source>
        <translation>RX QT/DQT</translation>
    </message>
    <message>
        <source>发射亚音频</source>
        <translation>TX QT/DQT</translation>
    </message>
    <message>
        <source>宽窄带</source>
        <translation>bandwidth</translation>
    </message>
    <message>
        <source>信道 %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>%1，%2，%3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>blank</translation>
    </message>
</context>
<context>
    <name>mzc::CheckPanel</name>
    <message>
        <source>计划检查</source>
        <translation>Plan check</translation>
    </message>
    <message>
        <source>计划检查结果</source>
        <translation>Plan check findings</translation>
    </message>
    <message>
        <source>写频前检查出的问题，每行一条；按 Enter 转到相关信道</source>
        <translation>Problems found before writing, one per line; Enter goes to the channel concerned</translation>
    </message>
</context>
<context>
    <name>mzc::CompareRadioDialog</name>
    <message>
        <source>与对讲机比较</source>
        <translation>Compare with radio</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>编辑器中</source>
        <translation>In the editor</translation>
    </message>
    <message>
        <source>对讲机中</source>
        <translation>In the radio</translation>
    </message>
    <message>
        <source>重新比较(&amp;A)</source>
        <translation>Compare &amp;again</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>未能读取对讲机，无法比较：%1</source>
        <translation>The radio could not be read, so nothing was compared: %1</translation>
    </message>
    <message>
        <source>没有差异：对讲机中的内容与编辑器中的相同。</source>
        <translation>No differences: the radio holds what the editor holds.</translation>
    </message>
    <message>
        <source>对讲机与编辑器有 %1 处不同（编辑器中的内容未作改动）：</source>
        <translation>The radio differs from the editor in %1 places (the editor was not changed):</translation>
    </message>
    <message>
        <source>差异列表</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>每行一个不同的项目：编辑器中的值和对讲机中的值</source>
        <translation>One differing item per row: its value in the editor and in the radio</translation>
    </message>
</context>
<context>
    <name>mzc::DesktopLinks</name>
    <message>
        <source>找不到帮助文件：%1，也找不到 %2 中的用户指南。请重新安装本软件。</source>
        <translation>The help file was not found: not %1, nor the user guide in %2. Install the program again to restore it.</translation>
    </message>
    <message>
        <source>没有程序能打开帮助文件：%1。请安装能打开此类文件的程序。</source>
        <translation>No program can open the help file: %1. Install a program that opens such files.</translation>
    </message>
</context>
<context>
    <name>mzc::DiagnoseDialog</name>
    <message>
        <source>诊断连接</source>
        <translation>Diagnose connection</translation>
    </message>
    <message>
        <source>端口(&amp;P)：</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>诊断(&amp;D)</source>
        <translation>&amp;Diagnose</translation>
    </message>
    <message>
        <source>记录每次读写的通信过程(&amp;R)</source>
        <translation>&amp;Record a trace of every read and write</translation>
    </message>
    <message>
        <source>窗口读写对讲机时记下线上来往的每个字节；最近一次的记录可以放进支持信息包（帮助 → 保存支持信息包…）。</source>
        <translation>While the window reads or writes the radio, every byte on the line is noted; the last trace goes into the support bundle (Help → Save support bundle…).</translation>
    </message>
    <message>
        <source>复制报告(&amp;C)</source>
        <translation>&amp;Copy report</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1（窗口正在使用的端口）</source>
        <translation>%1 (the window&apos;s port)</translation>
    </message>
    <message>
        <source>虚拟对讲机 (sim)</source>
        <translation>Virtual radio (sim)</translation>
    </message>
    <message>
        <source>窗口正在用 %1 读写对讲机。等读写结束后再诊断。</source>
        <translation>The window is reading or writing the radio on %1. Diagnose it when that has ended.</translation>
    </message>
    <message>
        <source>✔ 正常</source>
        <translation>✔ OK</translation>
    </message>
    <message>
        <source>– 未检查</source>
        <translation>– Not checked</translation>
    </message>
    <message>
        <source>✘ 有问题</source>
        <translation>✘ Problem</translation>
    </message>
    <message>
        <source>办法：</source>
        <translation>Fix:</translation>
    </message>
    <message>
        <source>诊断时先关闭窗口正在使用的端口 %1（同一个设备不能同时打开两次），诊断完再重新打开。</source>
        <translation>The window&apos;s port %1 is closed for the check (a device cannot be opened twice) and opened again afterwards.</translation>
    </message>
    <message>
        <source>正在诊断 %1…（唤醒对讲机要等几秒；可以关闭这个窗口，诊断会在后台完成）</source>
        <translation>Checking %1… (waking the radio takes a few seconds; you may close this window, the check ends by itself)</translation>
    </message>
    <message>
        <source>选择端口后按“诊断”。</source>
        <translation>Choose a port and press Diagnose.</translation>
    </message>
    <message>
        <source>%1：所有检查都通过了。</source>
        <translation>%1: every check passed.</translation>
    </message>
    <message>
        <source>%1：发现问题，请按下面的办法处理。</source>
        <translation>%1: a problem was found; the fix is below.</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Diagnosis results</translation>
    </message>
    <message>
        <source>每项检查的结果、发现的问题和处理办法，按检查的顺序</source>
        <translation>The result of each check, the problem found and what to do, in the order of the checks</translation>
    </message>
</context>
<context>
    <name>mzc::Doctor</name>
    <message>
        <source>未检查，请先解决上面的问题。</source>
        <translation>not checked: solve the problem above first.</translation>
    </message>
    <message>
        <source>设备%1不存在：系统没有看到串口线。</source>
        <translation>the device %1 does not exist: the system does not see the cable.</translation>
    </message>
    <message>
        <source>把串口线插到电脑的 USB 口上（换一个口试试），等几秒后再检查。若仍然没有，运行“sudo dmesg | tail”看系统是否认出了它。</source>
        <translation>Plug the cable into a USB socket of the computer (try another socket), wait a few seconds and check again. If it is still missing, run &quot;sudo dmesg | tail&quot; to see whether the system recognised it.</translation>
    </message>
    <message>
        <source>设备%1存在。</source>
        <translation>the device %1 exists.</translation>
    </message>
    <message>
        <source>这个端口不是 USB 串口线（是电脑自带的串口或虚拟端口）。</source>
        <translation>this port is not a USB cable (it is a built-in serial port or a virtual port).</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>USB 编号 %1，厂商“%2”，产品“%3”，序列号“%4”</source>
        <translation>USB id %1, maker &quot;%2&quot;, product &quot;%3&quot;, serial number &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1：不是常见的写频线芯片，也可能照样能用。</source>
        <translation>%1: not one of the usual programming cable chips; it may work all the same.</translation>
    </message>
    <message>
        <source>%1，芯片 %2。注意：这种芯片仿制品很多，有的驱动会拒绝或停用仿制芯片；若通信时好时坏，请换一根 CH340 或 CP210x 芯片的写频线试试。</source>
        <translation>%1, chip %2. Note: this chip is often counterfeited, and some drivers refuse or disable the copies; if the link works only now and then, try a cable with a CH340 or CP210x chip.</translation>
    </message>
    <message>
        <source>%1，芯片 %2。</source>
        <translation>%1, chip %2.</translation>
    </message>
    <message>
        <source>您的用户可以读写%1。</source>
        <translation>your user may read and write %1.</translation>
    </message>
    <message>
        <source>%1属于用户组“%2”。您的用户已在该组中，但当前登录是在加入之前开始的，所以还没有这个权限。</source>
        <translation>%1 belongs to the group &quot;%2&quot;. Your user is in that group, but this login started before it joined, so it does not have the right yet.</translation>
    </message>
    <message>
        <source>注销后重新登录（或重启电脑），再检查。</source>
        <translation>Log out and log in again (or restart the computer), then check again.</translation>
    </message>
    <message>
        <source>您的用户不能读写%1：该设备属于用户组“%2”。</source>
        <translation>your user may not read and write %1: the device belongs to the group &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>运行：sudo usermod -aG %1 %2
然后注销并重新登录。</source>
        <translation>Run: sudo usermod -aG %1 %2
then log out and log in again.</translation>
    </message>
    <message>
        <source>您的用户不能读写%1：系统没有给登录的用户访问它的权限。</source>
        <translation>your user may not read and write %1: the system gives the logged-in user no access to it.</translation>
    </message>
    <message>
        <source>安装本程序软件包带的 udev 规则（它让登录的用户可以使用写频线），然后拔下再插上串口线。临时办法（到拔下为止）：sudo setfacl -m u:%1:rw %2</source>
        <translation>Install the udev rules that come with this program&apos;s package (they let the logged-in user use programming cables), then unplug the cable and plug it in again. For now (until it is unplugged): sudo setfacl -m u:%1:rw %2</translation>
    </message>
    <message>
        <source>%1（进程号 %2）</source>
        <translation>%1 (process %2)</translation>
    </message>
    <message>
        <source>没有其它程序占用%1。</source>
        <translation>no other program has %1 open.</translation>
    </message>
    <message>
        <source>%1正被其它程序占用：%2。</source>
        <translation>%1 is held by another program: %2.</translation>
    </message>
    <message>
        <source>关掉那个程序后再试。</source>
        <translation>Close that program and try again.</translation>
    </message>
    <message>
        <source>关掉那个程序后再试；若关不掉，运行：kill %1（若是盲文或调制解调器服务，见下面的办法）。</source>
        <translation>Close that program and try again; if it will not close, run: kill %1 (for the braille or modem service, see below).</translation>
    </message>
    <message>
        <source>盲文显示器驱动（brltty）与此端口无关。</source>
        <translation>the braille display driver (brltty) does not concern this port.</translation>
    </message>
    <message>
        <source>没有安装盲文显示器驱动（brltty）。</source>
        <translation>the braille display driver (brltty) is not installed.</translation>
    </message>
    <message>
        <source>已安装盲文显示器驱动（brltty），但它不会接管这根串口线。</source>
        <translation>the braille display driver (brltty) is installed but leaves this cable alone.</translation>
    </message>
    <message>
        <source>盲文显示器驱动（brltty）已安装，它的规则把 USB 编号为 %1 的设备当作盲文显示器：串口线一插上就被它占用，端口随即消失或打不开。</source>
        <translation>the braille display driver (brltty) is installed and its rules take devices with USB id %1 for braille displays: it grabs the cable the moment it is plugged in, and the port vanishes or cannot be opened.</translation>
    </message>
    <message>
        <source>只让它放过这种串口线（盲文驱动照常保留，不要卸载）：
%1
sudo udevadm control --reload-rules
然后拔下再插上串口线。</source>
        <translation>Make it leave this kind of cable alone (the braille driver stays installed and working; do not remove it):
%1
sudo udevadm control --reload-rules
then unplug the cable and plug it in again.</translation>
    </message>
    <message>
        <source>调制解调器管理器（ModemManager）与此端口无关。</source>
        <translation>the modem manager (ModemManager) does not concern this port.</translation>
    </message>
    <message>
        <source>没有安装调制解调器管理器（ModemManager）。</source>
        <translation>the modem manager (ModemManager) is not installed.</translation>
    </message>
    <message>
        <source>调制解调器管理器（ModemManager）不会去试探这根串口线。</source>
        <translation>the modem manager (ModemManager) leaves this cable alone.</translation>
    </message>
    <message>
        <source>调制解调器管理器（ModemManager）正在运行，并会向这根串口线（USB 编号 %1）发送调制解调器指令，打乱与对讲机的通信。</source>
        <translation>the modem manager (ModemManager) is running and sends modem commands to this cable (USB id %1), which upsets the link to the radio.</translation>
    </message>
    <message>
        <source>只让它放过这种串口线（不用停掉它）：
echo &apos;%1&apos; | sudo tee /etc/udev/rules.d/70-mzc216-cable.rules
sudo udevadm control --reload-rules
然后拔下再插上串口线。</source>
        <translation>Make it leave this kind of cable alone (no need to stop it):
echo &apos;%1&apos; | sudo tee /etc/udev/rules.d/70-mzc216-cable.rules
sudo udevadm control --reload-rules
then unplug the cable and plug it in again.</translation>
    </message>
    <message>
        <source>按上面的办法解决后再检查。</source>
        <translation>Solve that as described and check again.</translation>
    </message>
    <message>
        <source>对讲机应答了唤醒并报出了型号：连接正常。</source>
        <translation>the radio answered the wake-up and gave its model: the connection works.</translation>
    </message>
    <message>
        <source>对讲机应答了唤醒，但报出的型号不是 MZ-C216（收到：%1）。</source>
        <translation>the radio answered the wake-up, but its model is not MZ-C216 (received: %1).</translation>
    </message>
    <message>
        <source>确认接的是 MZ-C216 对讲机。</source>
        <translation>Make sure the cable is connected to an MZ-C216 radio.</translation>
    </message>
    <message>
        <source>端口上有回应，但不是对讲机的应答（收到：%1）。</source>
        <translation>something answered on the port, but not as the radio does (received: %1).</translation>
    </message>
    <message>
        <source>通常是接错了设备或串口线芯片不良：确认串口线接的是对讲机，换一根串口线试试。</source>
        <translation>Usually the cable is connected to another device, or its chip is faulty: make sure the cable goes to the radio, and try another cable.</translation>
    </message>
    <message>
        <source>对讲机没有应答唤醒。</source>
        <translation>the radio did not answer the wake-up.</translation>
    </message>
    <message>
        <source>通常是以下原因之一：串口线的插头没有完全插进对讲机的耳机/话筒插孔（用力插到底）；对讲机没有开机（打开电源，调大音量）；对讲机不是本程序支持的型号或频段。</source>
        <translation>Usually one of these: the cable&apos;s plug is not pushed fully into the radio&apos;s speaker/microphone socket (push it firmly all the way in); the radio is off (switch it on and turn the volume up); the radio is not a model or band this program supports.</translation>
    </message>
    <message>
        <source>没有插着的 USB 串口线。</source>
        <translation>no USB cable is plugged in.</translation>
    </message>
    <message>
        <source>“%1”不是端口名。</source>
        <translation>&quot;%1&quot; is not a port name.</translation>
    </message>
    <message>
        <source>写 COM1 到 COM8、设备路径（如 /dev/ttyUSB0）或 sim。</source>
        <translation>Give COM1 to COM8, a device path (such as /dev/ttyUSB0) or sim.</translation>
    </message>
    <message>
        <source>这是内置的虚拟对讲机，没有设备。</source>
        <translation>this is the built-in virtual radio; it has no device.</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>USB 身份</source>
        <translation>USB identity</translation>
    </message>
    <message>
        <source>读写权限</source>
        <translation>Permission</translation>
    </message>
    <message>
        <source>占用</source>
        <translation>Other programs</translation>
    </message>
    <message>
        <source>盲文显示器驱动</source>
        <translation>Braille display driver</translation>
    </message>
    <message>
        <source>调制解调器管理器</source>
        <translation>Modem manager</translation>
    </message>
    <message>
        <source>对讲机唤醒</source>
        <translation>Radio wake-up</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>mzc::EditHistory</name>
    <message>
        <source>导入 %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>粘贴到信道%1</source>
        <translation>paste into channel %1</translation>
    </message>
    <message>
        <source>清空信道%1</source>
        <translation>clear channel %1</translation>
    </message>
    <message>
        <source>清空%1个信道</source>
        <translation>clear %1 channels</translation>
    </message>
    <message>
        <source>插入信道%1</source>
        <translation>insert channel %1</translation>
    </message>
    <message>
        <source>删除信道%1</source>
        <translation>delete channel %1</translation>
    </message>
    <message>
        <source>上移信道%1</source>
        <translation>move channel %1 up</translation>
    </message>
    <message>
        <source>下移信道%1</source>
        <translation>move channel %1 down</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>band</translation>
    </message>
    <message>
        <source>扫描优先</source>
        <translation>scan priority</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开 %1</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>RX frequency</translation>
    </message>
    <message>
        <source>接收亚音频</source>
        <translation>RX QT/DQT</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>TX frequency</translation>
    </message>
    <message>
        <source>发射亚音频</source>
        <translation>TX QT/DQT</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>power</translation>
    </message>
    <message>
        <source>禁发</source>
        <translation>busy lock</translation>
    </message>
    <message>
        <source>宽窄带</source>
        <translation>bandwidth</translation>
    </message>
    <message>
        <source>扫描添加</source>
        <translation>scan</translation>
    </message>
    <message>
        <source>信道%1 %2</source>
        <translation>channel %1 %2</translation>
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
    <message>
        <source>嵌入信息第 1 行</source>
        <translation>Embedded information, line 1</translation>
    </message>
    <message>
        <source>嵌入信息第 2 行</source>
        <translation>Embedded information, line 2</translation>
    </message>
    <message>
        <source>最多 32 个字节，汉字每字占 2 个字节</source>
        <translation>At most 32 bytes; a Chinese character takes 2 bytes</translation>
    </message>
</context>
<context>
    <name>mzc::FileDialogs</name>
    <message>
        <source>打开工程</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>工程另存为</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>导入信道</source>
        <translation>Import channels</translation>
    </message>
    <message>
        <source>导出信道</source>
        <translation>Export channels</translation>
    </message>
    <message>
        <source>导出为 PDF</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>该文件已存在，是否覆盖？</source>
        <translation>This file already exists. Replace it?</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2</source>
        <translation>Cannot save the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>文件“%1”是只读的。是否替换它？</source>
        <translation>The file &quot;%1&quot; is read-only. Replace it?</translation>
    </message>
    <message>
        <source>信道表 (*.csv *.CSV)</source>
        <translation>Channel lists (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>导出编程日志</source>
        <translation>Export Programming Log</translation>
    </message>
    <message>
        <source>载入单元列表</source>
        <translation>Load Unit List</translation>
    </message>
    <message>
        <source>保存单元列表</source>
        <translation>Save Unit List</translation>
    </message>
    <message>
        <source>保存支持信息包</source>
        <translation>Save support bundle</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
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
    <message>
        <source>虚拟对讲机 (sim)</source>
        <translation>Virtual radio (sim)</translation>
    </message>
    <message>
        <source>请先勾选要写频的端口。</source>
        <translation>No port is ticked. Tick the ports of the radios to write.</translation>
    </message>
    <message>
        <source>成功：%1 台    失败：%2 台</source>
        <translation>Written: %1    Failed: %2</translation>
    </message>
    <message>
        <source>    正在写频：%1 台</source>
        <translation>    Writing: %1</translation>
    </message>
    <message>
        <source>所选端口</source>
        <translation>Chosen port</translation>
    </message>
    <message>
        <source>端口列表</source>
        <translation>Port list</translation>
    </message>
    <message>
        <source>勾选的端口依次写入</source>
        <translation>The ticked ports are written one after another</translation>
    </message>
    <message>
        <source>写入结果</source>
        <translation>Write results</translation>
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
    <name>mzc::LinkTexts</name>
    <message>
        <source>通信端口未打开，请先选择菜单“通信端口”打开其串口！</source>
        <translation>No communication port is open. Choose the radio&apos;s port in the menu &apos;Communication port&apos;.</translation>
    </message>
    <message>
        <source>正在通信,请稍后……</source>
        <translation>Communicating with the radio, please wait…</translation>
    </message>
    <message>
        <source>读频成功！</source>
        <translation>The radio was read successfully.</translation>
    </message>
    <message>
        <source>写频成功！</source>
        <translation>The radio was written successfully.</translation>
    </message>
    <message>
        <source>频段不符，是否继续？</source>
        <translation>The radio&apos;s band differs from the band of these channels. Continue anyway?</translation>
    </message>
    <message>
        <source>通信出错，请检查对讲机型号、故障、连线及计算机串口的选择！</source>
        <translation>The radio did not answer. Check the cable, the port and that the radio is an MZ-C216 switched on.</translation>
    </message>
    <message>
        <source>已取消传输，对讲机中的数据未改变。</source>
        <translation>The transfer was cancelled; nothing in the radio was changed.</translation>
    </message>
    <message>
        <source>已取消写频：对讲机中只有部分新数据，请重新写频！</source>
        <translation>The transfer was cancelled during the write: the radio now holds a partial image and should be written again.</translation>
    </message>
    <message>
        <source>通信中断：串口%1的设备已断开（串口线已拔出？）。请检查连线，重新选择串口后再试。</source>
        <translation>The connection was lost: the device of port %1 went away (was the cable unplugged?). Check the cable, choose the port again and retry.</translation>
    </message>
    <message>
        <source>写频成功，校验无误！</source>
        <translation>The radio was written and verified: it holds what was written.</translation>
    </message>
    <message>
        <source>已在写频后取消传输：对讲机中已是完整的新数据，但未经校验。请读频核对。</source>
        <translation>The transfer was cancelled after the write: the radio holds the whole new image, but it was not verified. Read it to compare.</translation>
    </message>
    <message>
        <source>写频后对讲机无应答，无法校验。请检查对讲机后重新读频核对。</source>
        <translation>The radio did not answer after the write, so it could not be verified. Check the radio, then read it to compare.</translation>
    </message>
    <message>
        <source>写频已完成，对讲机中已是完整的新数据；但校验时通信中断：串口%1的设备已断开（串口线已拔出？），未能校验。请检查连线，重新选择串口后读频核对。</source>
        <translation>The write finished: the radio holds the whole new image. Then the connection was lost while it was read back: the device of port %1 went away (was the cable unplugged?), so the radio was not verified. Check the cable, choose the port again and read the radio to compare.</translation>
    </message>
    <message>
        <source>写频已完成，对讲机中已是完整的新数据；但校验读频时对讲机无应答，未能校验。请检查对讲机及连线后重新读频核对。</source>
        <translation>The write finished: the radio holds the whole new image. Then the radio did not answer while it was read back, so it was not verified. Check the radio and the cable, then read it to compare.</translation>
    </message>
    <message>
        <source>校验失败：对讲机中有%1处与写入的数据不同，请重新写频。</source>
        <translation>Verify failed: the radio differs from what was written in %1 place(s); write it again.</translation>
    </message>
    <message>
        <source>%1：写入 %2，对讲机中为 %3</source>
        <translation>%1: sent %2, the radio holds %3</translation>
    </message>
    <message>
        <source>地址 %1：写入 %2，对讲机中为 %3</source>
        <translation>address %1: sent %2, the radio holds %3</translation>
    </message>
    <message>
        <source>未写频：端口%1和%2是同一个设备，同一台对讲机不能同时写两次。请只选其中一个端口。</source>
        <translation>Nothing was written: the ports %1 and %2 are the same device, and one radio cannot be written twice at once. Give only one of them.</translation>
    </message>
    <message>
        <source>
另有%1个频率</source>
        <translation>
and %1 more</translation>
    </message>
    <message>
        <source>未写频：对讲机的频段为%1，以下频率超出该频段：
%2
请改正这些频率（或换用该频段的对讲机）后再写频。</source>
        <translation>Nothing was written: the radio works in %1, and these frequencies lie outside it:
%2
Correct them (or use a radio of their band), then write again.</translation>
    </message>
    <message>
        <source>未写频：频率超出对讲机的频段</source>
        <translation>Nothing written: frequencies outside the radio&apos;s band</translation>
    </message>
    <message>
        <source>信道%1：接收 %2</source>
        <translation>channel %1: RX %2</translation>
    </message>
    <message>
        <source>信道%1：发射 %2</source>
        <translation>channel %1: TX %2</translation>
    </message>
    <message>
        <source>测试频率%1：接收 %2</source>
        <translation>test frequency %1: RX %2</translation>
    </message>
    <message>
        <source>测试频率%1：发射 %2</source>
        <translation>test frequency %1: TX %2</translation>
    </message>
    <message>
        <source>……另有 %1 处不同</source>
        <translation>… and %1 more differences</translation>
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
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>mzc::LogDatabase</name>
    <message>
        <source>没有给出编程记录数据库。请给出 SQLite 文件或 postgresql://用户@主机/数据库。</source>
        <translation>No programming log database was given. Give an SQLite file or postgresql://user@host/database.</translation>
    </message>
    <message>
        <source>编程记录数据库的地址太长。请给出较短的地址。</source>
        <translation>The address of the programming log database is too long. Give a shorter address.</translation>
    </message>
    <message>
        <source>编程记录数据库“%1”的类型未知。请给出 SQLite 文件或 postgresql://用户@主机/数据库。</source>
        <translation>The programming log database type &quot;%1&quot; is unknown. Give an SQLite file or postgresql://user@host/database.</translation>
    </message>
    <message>
        <source>PostgreSQL 地址“%1”无效：%2。请按 postgresql://用户:密码@主机:端口/数据库 的格式给出。</source>
        <translation>The PostgreSQL address &quot;%1&quot; is not valid: %2. Give it as postgresql://user:password@host:port/database.</translation>
    </message>
    <message>
        <source>PostgreSQL 地址“%1”没有给出数据库名。请在主机后加上 /数据库。</source>
        <translation>The PostgreSQL address &quot;%1&quot; names no database. Add /database after the host.</translation>
    </message>
    <message>
        <source>PostgreSQL 地址“%1”的端口无效。请给出 1 到 65535 之间的端口。</source>
        <translation>The port of the PostgreSQL address &quot;%1&quot; is not valid. Give a port from 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>mzc::LogDatabaseDialog</name>
    <message>
        <source>编程日志数据库</source>
        <translation>Programming log database</translation>
    </message>
    <message>
        <source>每次读频、写频都会记入编程日志。填写 SQLite 文件的路径，或几台电脑共用的 PostgreSQL 地址（postgresql://用户:密码@主机:端口/数据库）；留空则使用默认日志文件。</source>
        <translation>Every read and write is kept in the programming log. Enter the path of an SQLite file, or the address of a PostgreSQL database shared by several computers (postgresql://user:password@host:port/database); leave it empty to use the default log file.</translation>
    </message>
    <message>
        <source>日志(&amp;L)：</source>
        <translation>&amp;Log:</translation>
    </message>
    <message>
        <source>选择文件(&amp;F)…</source>
        <translation>Choose &amp;file…</translation>
    </message>
    <message>
        <source>测试(&amp;T)</source>
        <translation>&amp;Test</translation>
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
        <source>编程日志文件</source>
        <translation>Programming Log File</translation>
    </message>
    <message>
        <source>SQLite 日志 (*.sqlite *.db);;所有文件 (*)</source>
        <translation>SQLite logs (*.sqlite *.db);;All files (*)</translation>
    </message>
    <message>
        <source>编程日志可以使用：%1</source>
        <translation>The programming log can be used: %1</translation>
    </message>
    <message>
        <source>无法保存日志设置：%1
请检查配置文件夹是否可写。</source>
        <translation>The log setting could not be saved: %1
Check that the configuration folder can be written.</translation>
    </message>
    <message>
        <source>不能使用这个编程日志，设置未改变：
%1
请更正日志的位置后按“测试”确认，或按“取消”继续使用原来的日志（%2）。</source>
        <translation>This programming log cannot be used; the setting is unchanged:
%1
Correct the log&apos;s place and check it with Test, or press Cancel to keep using the log as before (%2).</translation>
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
        <source>正在与对讲机通信。请等传输结束（或按 Esc 取消）后再打开备份。</source>
        <translation>A transfer with the radio is running. Wait for it to end, or press Escape to cancel it, then open the backup.</translation>
    </message>
    <message>
        <source>编辑已锁定：请先在“设置”菜单中解除锁定，再导入信道。</source>
        <translation>Editing is locked. Unlock it in the Settings menu, then import the channels.</translation>
    </message>
    <message>
        <source>&amp;PMR446（446 MHz，16 个信道）</source>
        <translation>&amp;PMR446 (446 MHz, 16 channels)</translation>
    </message>
    <message>
        <source>&amp;FRS（462/467 MHz，16 个信道）</source>
        <translation>&amp;FRS (462/467 MHz, 16 channels)</translation>
    </message>
    <message>
        <source>从信道组新建(&amp;T)</source>
        <translation>New from channel se&amp;t</translation>
    </message>
    <message>
        <source>视图(&amp;I)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>计划检查(&amp;C)</source>
        <translation>Plan &amp;check</translation>
    </message>
    <message>
        <source>编程日志(&amp;L)…</source>
        <translation>Programming &amp;log…</translation>
    </message>
    <message>
        <source>编程工作台(&amp;B)…</source>
        <translation>&amp;Bench…</translation>
    </message>
    <message>
        <source>更新信道(&amp;U)…</source>
        <translation>&amp;Update channels…</translation>
    </message>
    <message>
        <source>与对讲机比较(&amp;C)</source>
        <translation>&amp;Compare with radio</translation>
    </message>
    <message>
        <source>编程日志数据库(&amp;G)…</source>
        <translation>Programming lo&amp;g database…</translation>
    </message>
    <message>
        <source>保存支持信息包…</source>
        <translation>Save support bundle…</translation>
    </message>
    <message>
        <source>诊断连接…</source>
        <translation>Diagnose…</translation>
    </message>
    <message>
        <source>读写进度</source>
        <translation>Read and write progress</translation>
    </message>
    <message>
        <source>桌面外观(&amp;D)</source>
        <translation>&amp;Desktop appearance</translation>
    </message>
    <message>
        <source>浅色外观(&amp;L)</source>
        <translation>&amp;Light appearance</translation>
    </message>
    <message>
        <source>深色外观(&amp;K)</source>
        <translation>Dar&amp;k appearance</translation>
    </message>
    <message>
        <source>没有选择通信端口。请在“通信端口”菜单中选择连接对讲机的端口，再次编程此单元。</source>
        <translation>No communication port is chosen. Choose the port the radio is connected to in the Communication port menu, then program the unit again.</translation>
    </message>
    <message>
        <source>这条记录的单元</source>
        <translation>the record&apos;s unit</translation>
    </message>
    <message>
        <source>单元 %1</source>
        <translation>unit %1</translation>
    </message>
    <message>
        <source>ID 码 %1</source>
        <translation>ID code %1</translation>
    </message>
    <message>
        <source>信息行 1 “%1”</source>
        <translation>info line 1 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>把%1写入端口 %2 上的对讲机吗？
工程文件：%3
客户：%4&#x3000;任务：%5</source>
        <translation>Write %1 to the radio on port %2?
Project file: %3
Customer: %4   Job: %5</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>注意：这个工程文件在 %1 为此单元编程之后已被修改，对讲机将得到它现在的内容。</source>
        <translation>Note: the project file has changed since this unit was programmed on %1; the radio gets what the file holds now.</translation>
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
    <message>
        <source>自动拨号存储</source>
        <translation>Auto-dial memories</translation>
    </message>
    <message>
        <source>每行一个存储：编号和号码</source>
        <translation>One memory per row: its number and the number to dial</translation>
    </message>
    <message>
        <source>秒，0 至 300</source>
        <translation>Seconds, 0 to 300</translation>
    </message>
</context>
<context>
    <name>mzc::PlanCheck</name>
    <message>
        <source>信道 %1 的频率超出频段范围，不能写频。</source>
        <translation>Channel %1 has a frequency outside the band; the plan cannot be written.</translation>
    </message>
    <message>
        <source>测试频率 %1 超出频段范围，不能写频。</source>
        <translation>Test frequency pair %1 lies outside the band; the plan cannot be written.</translation>
    </message>
    <message>
        <source>信道 %1 的接收频率相同，但接收亚音频不同。</source>
        <translation>Channels %1 receive on the same frequency with different receive QT/DQT.</translation>
    </message>
    <message>
        <source>中继信道 %1 发射时带亚音频，接收时却不带。</source>
        <translation>Repeater channel %1 transmits a QT/DQT but receives without one.</translation>
    </message>
    <message>
        <source>扫描的优先信道 %1 是空信道。</source>
        <translation>The scan priority channel %1 is a free channel.</translation>
    </message>
    <message>
        <source>信道 %1 完全相同。</source>
        <translation>Channels %1 are identical.</translation>
    </message>
    <message>
        <source>没有信道加入扫描。</source>
        <translation>No channel is in the scan list.</translation>
    </message>
    <message>
        <source>计划中没有信道。</source>
        <translation>The plan has no channel.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>计划检查发现错误，不能写频：</source>
        <translation>The plan check found errors; the radio cannot be written:</translation>
    </message>
    <message>
        <source>请先改正这些信道或设置，再写频。</source>
        <translation>Correct these channels or settings first, then write again.</translation>
    </message>
    <message>
        <source>计划检查发现警告：</source>
        <translation>The plan check found warnings:</translation>
    </message>
    <message>
        <source>仍然写频吗？</source>
        <translation>Write to the radio anyway?</translation>
    </message>
    <message>
        <source>信道 %1 的频率均超出频段范围，不能写频。</source>
        <translation>Channels %1 have frequencies outside the band; the plan cannot be written.</translation>
    </message>
    <message>
        <source>测试频率 %1 均超出频段范围，不能写频。</source>
        <translation>Test frequency pairs %1 lie outside the band; the plan cannot be written.</translation>
    </message>
    <message>
        <source>中继信道 %1 发射时都带亚音频，接收时却都不带。</source>
        <translation>Repeater channels %1 transmit a QT/DQT but receive without one.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source> 和 </source>
        <translation> and </translation>
    </message>
    <message>
        <source>计划检查没有发现问题。</source>
        <translation>The plan check found no problem.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>mzc::PlanCommands</name>
    <message>
        <source>打印预览 - 信道计划</source>
        <translation>Print preview - channel plan</translation>
    </message>
    <message>
        <source>打印失败：请检查打印机后重试。</source>
        <translation>Printing failed. Check the printer and try again.</translation>
    </message>
</context>
<context>
    <name>mzc::PortMenu</name>
    <message>
        <source>串口设备（例如 /dev/ttyUSB0 或 /dev/pts/3）：</source>
        <translation>Serial device (for example /dev/ttyUSB0 or /dev/pts/3):</translation>
    </message>
    <message>
        <source>虚拟对讲机 (sim)</source>
        <translation>Virtual radio (sim)</translation>
    </message>
    <message>
        <source>其他端口…</source>
        <translation>Other port…</translation>
    </message>
</context>
<context>
    <name>mzc::PortTexts</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>找不到串行端口%1：该设备不存在（串口线已拔出或设备已关闭）。请检查连线后重新选择，或在菜单“通信端口”中选择其它串口。</source>
        <translation>Serial port %1 was not found: the device is not there (the cable is unplugged or the device was closed). Check the cable and choose the port again, or choose another port in the menu &apos;Communication port&apos;.</translation>
    </message>
    <message>
        <source>串行端口%1已被其它程序使用，请选择其它串口或关掉其程序。</source>
        <translation>Serial port %1 is in use by another program. Close that program, or choose another port.</translation>
    </message>
    <message>
        <source>串行端口%1已被其它程序（%2）使用，请选择其它串口或关掉其程序。</source>
        <translation>Serial port %1 is in use by another program (%2). Close that program, or choose another port.</translation>
    </message>
    <message>
        <source>没有权限打开串行端口%1。该设备属于用户组“%2”，请把您的用户加入该组（例如：sudo usermod -aG %2 $USER），然后重新登录。</source>
        <translation>No permission to open serial port %1. The device belongs to the group &apos;%2&apos;: add your user to that group (for example: sudo usermod -aG %2 $USER), then log in again.</translation>
    </message>
    <message>
        <source>用户“%1”</source>
        <translation>user &apos;%1&apos;</translation>
    </message>
    <message>
        <source>用户“%1”（用户组“%2”）</source>
        <translation>user &apos;%1&apos; (group &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>没有权限打开串行端口%1。该设备属于%2，您的用户不能读写它。请向系统管理员申请该设备的读写权限。</source>
        <translation>No permission to open serial port %1. The device belongs to %2 and your user may not read and write it; ask the administrator for read and write access to the device.</translation>
    </message>
    <message>
        <source>没有权限打开串行端口%1，请向系统管理员申请该设备的读写权限。</source>
        <translation>No permission to open serial port %1; ask the administrator for read and write access to the device.</translation>
    </message>
    <message>
        <source>无法打开串行端口%1。请检查连线，或选择其它串口。</source>
        <translation>Serial port %1 cannot be opened. Check the cable, or choose another port.</translation>
    </message>
    <message>
        <source>无法打开串行端口%1：%2。请检查连线，或选择其它串口。</source>
        <translation>Serial port %1 cannot be opened: %2. Check the cable, or choose another port.</translation>
    </message>
    <message>
        <source>上次使用的串行端口%1不存在，请在菜单“通信端口”中选择串口。</source>
        <translation>The port used last time, %1, is not there; choose a port in the menu &apos;Communication port&apos;.</translation>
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
    <name>mzc::ProgrammingLog</name>
    <message>
        <source>编程记录（%1）%2。请检查数据库后重试。</source>
        <translation>Programming log (%1): %2. Check the database, then try again.</translation>
    </message>
    <message>
        <source>无法打开编程记录：缺少 Qt 的 %1 数据库驱动。请安装 %2 软件包。</source>
        <translation>The programming log cannot be opened: Qt&apos;s %1 database driver is missing. Install the package %2.</translation>
    </message>
    <message>
        <source>无法打开编程记录“%1”：它不是普通文件。请给出一个文件。</source>
        <translation>The programming log &quot;%1&quot; cannot be opened: it is not a regular file. Give a file.</translation>
    </message>
    <message>
        <source>无法打开编程记录“%1”：无法建立文件夹。请检查文件夹的权限。</source>
        <translation>The programming log &quot;%1&quot; cannot be opened: its folder cannot be made. Check the folder&apos;s permissions.</translation>
    </message>
    <message>
        <source>编程记录（%1）由较新版本的程序写成（表格版本 %2，本程序认识到 %3），未作改动。请使用较新版本的程序。</source>
        <translation>The programming log (%1) was written by a newer version of the program (table version %2; this program knows up to %3) and was left unchanged. Use a newer version of the program.</translation>
    </message>
    <message>
        <source>数据库驱动的消息：%1</source>
        <translation>The database driver says: %1</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>无法设置</source>
        <translation>cannot be set up</translation>
    </message>
    <message>
        <source>无法开始事务</source>
        <translation>cannot start a transaction</translation>
    </message>
    <message>
        <source>无法准备表格</source>
        <translation>cannot prepare its tables</translation>
    </message>
    <message>
        <source>无法写入</source>
        <translation>cannot be written</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>cannot be read</translation>
    </message>
</context>
<context>
    <name>mzc::ProgrammingLogDialog</name>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>单元</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>任务</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>校验结果</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Project file</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>编程工作台</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>更新信道</source>
        <translation>Update channels</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Succeeded</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>未写入</source>
        <translation>Not written</translation>
    </message>
    <message>
        <source>一致</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>不一致</source>
        <translation>No</translation>
    </message>
    <message>
        <source>编程日志</source>
        <translation>Programming log</translation>
    </message>
    <message>
        <source>客户(&amp;C)：</source>
        <translation>&amp;Customer:</translation>
    </message>
    <message>
        <source>单元(&amp;U)：</source>
        <translation>&amp;Unit:</translation>
    </message>
    <message>
        <source>从(&amp;F)</source>
        <translation>&amp;From</translation>
    </message>
    <message>
        <source>到(&amp;T)</source>
        <translation>&amp;To</translation>
    </message>
    <message>
        <source>结果(&amp;R)：</source>
        <translation>&amp;Result:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>日志数据库(&amp;D)…</source>
        <translation>Log &amp;database…</translation>
    </message>
    <message>
        <source>导出 CSV(&amp;E)…</source>
        <translation>&amp;Export CSV…</translation>
    </message>
    <message>
        <source>再次编程此单元(&amp;P)</source>
        <translation>&amp;Program this unit again</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>请用“日志数据库…”选择可用的日志。</source>
        <translation>Use “Log Database…” to choose a log that can be used.</translation>
    </message>
    <message>
        <source>日志：%1    共 %2 条记录</source>
        <translation>Log: %1    %2 records</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>起始日期</source>
        <translation>From date</translation>
    </message>
    <message>
        <source>截止日期</source>
        <translation>Until date</translation>
    </message>
    <message>
        <source>编程记录</source>
        <translation>Programming records</translation>
    </message>
    <message>
        <source>任务(&amp;J)：</source>
        <translation>&amp;Job:</translation>
    </message>
</context>
<context>
    <name>mzc::ProjectCommands</name>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>所有信道的数据将被清除！</source>
        <translation>All channel data will be cleared.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>信道或设置已修改，是否保存？</source>
        <translation>The channels or settings have changed. Save them?</translation>
    </message>
    <message>
        <source>文件“%1”已不存在，已从最近文件列表中删除。</source>
        <translation>The file &quot;%1&quot; no longer exists; it has been removed from the recent files.</translation>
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
    <name>mzc::RadioRecognition</name>
    <message>
        <source>单元 %1</source>
        <translation>Unit %1</translation>
    </message>
    <message>
        <source>客户 %1</source>
        <translation>customer %1</translation>
    </message>
    <message>
        <source>任务 %1</source>
        <translation>job %1</translation>
    </message>
    <message>
        <source>上次编程 %1</source>
        <translation>last programmed %1</translation>
    </message>
</context>
<context>
    <name>mzc::RadioUpdateDialog</name>
    <message>
        <source>更新信道</source>
        <translation>Update channels</translation>
    </message>
    <message>
        <source>写入后读回校验(&amp;V)</source>
        <translation>&amp;Verify by reading back</translation>
    </message>
    <message>
        <source>更新(&amp;U)</source>
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>对讲机已更新并校验无误。上面列出的各项保持了对讲机原有的值。</source>
        <translation>The radio was updated and verified. The values listed above kept what the radio held.</translation>
    </message>
    <message>
        <source>对讲机已更新。上面列出的各项保持了对讲机原有的值。</source>
        <translation>The radio was updated. The values listed above kept what the radio held.</translation>
    </message>
    <message>
        <source>读取对讲机失败，未写入任何内容：%1</source>
        <translation>The radio could not be read; nothing was written: %1</translation>
    </message>
    <message>
        <source>已停止，未写入任何内容。</source>
        <translation>Stopped; nothing was written.</translation>
    </message>
    <message>
        <source>未能保存对讲机的备份，因此未写入任何内容：%1
请检查备份文件夹“%2”是否可写。</source>
        <translation>The radio&apos;s backup could not be kept, so nothing was written: %1
Check that the backup folder “%2” can be written.</translation>
    </message>
    <message>
        <source>更新失败：%1</source>
        <translation>The update failed: %1</translation>
    </message>
    <message>
        <source>未能记入编程日志：%1</source>
        <translation>Not kept in the programming log: %1</translation>
    </message>
    <message>
        <source>没有ID码和嵌入信息</source>
        <translation>no ID code and no embedded information</translation>
    </message>
    <message>
        <source>读出 %1 上的对讲机并保存为备份，再把本工程的信道和设置写入这台对讲机，替换其中原有的信道和设置。以下各项属于这台对讲机本身，保持对讲机中原有的值：</source>
        <translation>Reads the radio on %1, keeps a backup, and writes this project&apos;s channels and settings into it, replacing the ones it holds. These belong to the radio itself and keep the radio&apos;s own values:</translation>
    </message>
    <message>
        <source>还没有选择对讲机所接的端口：请先在“通信端口”菜单中选择。更新时先读出对讲机并保存为备份，再把本工程的信道和设置写入对讲机。以下各项属于这台对讲机本身，保持对讲机中原有的值：</source>
        <translation>No port is chosen for the radio yet: choose its port in the menu &apos;Communication port&apos; first. An update reads the radio and keeps a backup, then writes this project&apos;s channels and settings into it. These belong to the radio itself and keep the radio&apos;s own values:</translation>
    </message>
    <message>
        <source>读出的对讲机：%1</source>
        <translation>Radio read: %1</translation>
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
    <name>mzc::RememberedCable</name>
    <message>
        <source>“%1”：%2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>以下设置文件不是普通文件，未读取，程序使用默认设置：
%1
请删除这些文件或为其改名；程序关闭时会重新保存设置。</source>
        <translation>These settings files are not regular files and were not read; the program starts with its defaults:
%1
Remove or rename them; the program saves its settings again when it closes.</translation>
    </message>
</context>
<context>
    <name>mzc::SaveBeforeWriting</name>
    <message>
        <source>“%1”写入的是保存的工程文件，并以它的名字记入编程日志，但这个工程还没有保存。
请先保存工程（“保存”），或取消。</source>
        <translation>&quot;%1&quot; writes the saved project file and records it in the programming log under that file&apos;s name, but this project has not been saved yet.
Save the project first (Save), or Cancel.</translation>
    </message>
    <message>
        <source>工程有尚未保存的修改。“%1”写入的是保存的工程文件“%2”，并以它的名字记入编程日志。
请先保存修改（“保存”），或取消。</source>
        <translation>The project has changes that are not saved. &quot;%1&quot; writes the saved project file &quot;%2&quot; and records it in the programming log under that name.
Save the changes first (Save), or Cancel.</translation>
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
    <name>mzc::SerialPortEntry</name>
    <message>
        <source>序列号 %1</source>
        <translation>serial number %1</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>serial port</translation>
    </message>
</context>
<context>
    <name>mzc::SessionResultText</name>
    <message>
        <source>未写频：对讲机的频段与这些信道的频段不同。</source>
        <translation>Nothing written: the radio&apos;s band differs from the band of these channels.</translation>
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
    <name>mzc::StatusLine</name>
    <message>
        <source>状态行：最近一次读写的结果或提示</source>
        <translation>Status line: the result of the last read or write, or a note</translation>
    </message>
</context>
<context>
    <name>mzc::SupportBundle</name>
    <message>
        <source>没有备份：程序还没有从对讲机读取过数据。</source>
        <translation>There is no backup: the program has not read a radio yet.</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>读取时间：%1</source>
        <translation>Read at: %1</translation>
    </message>
    <message>
        <source>无法读取这个备份：%1</source>
        <translation>This backup cannot be read: %1</translation>
    </message>
    <message>
        <source>内容（%1 字节，Base64）：</source>
        <translation>Content (%1 bytes, Base64):</translation>
    </message>
    <message>
        <source>MZ-C216 写频软件支持信息包</source>
        <translation>MZ-C216 programming software: support bundle</translation>
    </message>
    <message>
        <source>生成时间：%1</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>程序</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>系统：%1</source>
        <translation>System: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Kernel: %1</translation>
    </message>
    <message>
        <source>Qt 版本：%1</source>
        <translation>Qt version: %1</translation>
    </message>
    <message>
        <source>连接诊断（插着的 USB 串口线）</source>
        <translation>Connection doctor (the USB cables plugged in)</translation>
    </message>
    <message>
        <source>连接诊断（端口 %1）</source>
        <translation>Connection doctor (port %1)</translation>
    </message>
    <message>
        <source>连接诊断（JSON）</source>
        <translation>Connection doctor (JSON)</translation>
    </message>
    <message>
        <source>最近一次读写的通信记录</source>
        <translation>Trace of the last read or write</translation>
    </message>
    <message>
        <source>没有记录。要记录通信过程：打开“通信端口 → 诊断连接…”，勾选“记录每次读写的通信过程”，再读一次对讲机，然后重新保存支持信息包。</source>
        <translation>Nothing was recorded. To record a trace: open Communication port → Diagnose…, tick “Record a trace of every read and write”, read the radio again, then save the support bundle again.</translation>
    </message>
    <message>
        <source>最新的对讲机数据备份</source>
        <translation>Newest backup of the radio&apos;s memory</translation>
    </message>
    <message>
        <source>连接诊断正在进行。请等它结束后再保存支持信息包。</source>
        <translation>A connection check is running. Save the support bundle when it has ended.</translation>
    </message>
    <message>
        <source>插着的 USB 串口线</source>
        <translation>the USB cables plugged in</translation>
    </message>
    <message>
        <source>端口 %1</source>
        <translation>port %1</translation>
    </message>
    <message>
        <source>支持信息包是一个文本文件，供帮助您解决问题的人查看。它包含：
• 本程序的版本和您的操作系统、Qt 的版本；
• 对%1的连接诊断结果（保存前会先诊断，可能要等几秒）；
• 最近一次读写对讲机的通信记录（若已打开记录）；
• 最新一次从对讲机读出的数据备份：其中有对讲机的全部信道和 ID 码等设置。
请只把它发给您信任的人。要继续吗？</source>
        <translation>The support bundle is a text file for whoever helps you solve a problem. It holds:
• the version of this program, your operating system and the Qt version;
• the connection doctor&apos;s report of %1 (the check runs first and may take a few seconds);
• the trace of the last read or write of the radio (when tracing is on);
• the newest backup read from the radio: it holds all of the radio&apos;s channels, its ID codes and its other settings.
Send it only to someone you trust. Go on?</translation>
    </message>
    <message>
        <source>正在与对讲机通信。请等传输结束后再保存支持信息包。</source>
        <translation>The program is talking to the radio. Save the support bundle when the transfer has ended.</translation>
    </message>
    <message>
        <source>正在诊断连接，完成后保存支持信息包……</source>
        <translation>Checking the connection; the support bundle is saved when the check is done…</translation>
    </message>
    <message>
        <source>支持信息包已保存：%1</source>
        <translation>Support bundle saved: %1</translation>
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
    <message>
        <source>测试频率表</source>
        <translation>Test frequency table</translation>
    </message>
    <message>
        <source>每行一组测试频率：编号、接收频率和发射频率，单位 MHz</source>
        <translation>One pair of test frequencies per row: number, RX frequency and TX frequency in MHz</translation>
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
<context>
    <name>mzc::TransferController</name>
    <message>
        <source>……另有%1项</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>读频成功，但未能保存备份：%1。
请检查备份文件夹“%2”是否可写，或用“另存为”自行保存。</source>
        <translation>The radio was read, but no backup was kept: %1.
Check that the backup folder &quot;%2&quot; can be written to, or save the project with Save as.</translation>
    </message>
</context>
<context>
    <name>mzc::UndoCommands</name>
    <message>
        <source>已撤销：%1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Redone: %1</translation>
    </message>
</context>
<context>
    <name>mzc::UnitList</name>
    <message>
        <source>没有单元名称。请在 Unit 列中给出名称。</source>
        <translation>The unit has no name. Give a name in the Unit column.</translation>
    </message>
    <message>
        <source>%1“%2”：%3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>单元“%1”已在前面出现。每个单元只能列出一次。</source>
        <translation>The unit &quot;%1&quot; is listed above already. List each unit once.</translation>
    </message>
    <message>
        <source>ID 码“%1”已用于前面的单元。每台对讲机需要自己的 ID 码。</source>
        <translation>The ID code &quot;%1&quot; belongs to a unit above already. Each radio needs an ID code of its own.</translation>
    </message>
    <message>
        <source>引号没有结束。请补上结束的引号。</source>
        <translation>A quote is not closed. Add the closing quote.</translation>
    </message>
    <message>
        <source>一行多于 %1 个值。请删去多余的值。</source>
        <translation>A row has more than %1 values. Remove the extra values.</translation>
    </message>
    <message>
        <source>单元数量应在 1 到 %1 之间。</source>
        <translation>The number of units must be from 1 to %1.</translation>
    </message>
    <message>
        <source>ID 码的起始值和步长不能为负数。</source>
        <translation>The first ID code and its step cannot be negative.</translation>
    </message>
    <message>
        <source>单元 %1：%2</source>
        <translation>Unit %1: %2</translation>
    </message>
    <message>
        <source>UTF-8（带 BOM）</source>
        <translation>UTF-8 with BOM</translation>
    </message>
    <message>
        <source>单元列表“%1”按 %2 编码读取。</source>
        <translation>The unit list &quot;%1&quot; was read as %2 text.</translation>
    </message>
    <message>
        <source>单元列表</source>
        <translation>The unit list</translation>
    </message>
    <message>
        <source>单元列表“%1”</source>
        <translation>The unit list &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1大于 %2 字节，未读取。请把它分成较小的列表。</source>
        <translation>%1 is larger than %2 bytes and was not read. Split it into smaller lists.</translation>
    </message>
    <message>
        <source>%1是 UTF-16 文本，未读取。请在电子表格程序中把它另存为“CSV UTF-8（逗号分隔）”。</source>
        <translation>%1 is UTF-16 text and was not read. Save it from the spreadsheet program as &quot;CSV UTF-8 (Comma delimited)&quot;.</translation>
    </message>
    <message>
        <source>%1不是单元列表：它不是文本文件（也许是工程文件）。请选择以 CSV 格式保存的单元列表，第一行为列名：%2。</source>
        <translation>%1 is not a unit list: it is not a text file (perhaps a project file). Choose a unit list saved as CSV whose first row names the columns: %2.</translation>
    </message>
    <message>
        <source>%1既不是 UTF-8 文本也不是 GBK 文本，未读取。请在电子表格程序中把它另存为“CSV UTF-8（逗号分隔）”或“CSV（逗号分隔）”。</source>
        <translation>%1 is neither UTF-8 nor GBK text and was not read. Save it from the spreadsheet program as &quot;CSV UTF-8 (Comma delimited)&quot; or &quot;CSV (Comma delimited)&quot;.</translation>
    </message>
    <message>
        <source>%1是空的。第一行应为列名：%2。</source>
        <translation>%1 is empty. Its first row must name the columns: %2.</translation>
    </message>
    <message>
        <source>%1多于 %2 行，未读取。请把它分成较小的列表。</source>
        <translation>%1 has more than %2 rows and was not read. Split it into smaller lists.</translation>
    </message>
    <message>
        <source>%1不是单元列表：它没有含 Unit 列的标题行。第一行应为列名：%2。</source>
        <translation>%1 is not a unit list: it has no header row with a Unit column. Its first row must name the columns: %2.</translation>
    </message>
</context>
<context>
    <name>mzc::WindowLog</name>
    <message>
        <source>编程日志不可用，本次及以后的读写不会记入日志（读写本身照常进行）：
%1
请在“编程 → 编程日志数据库…”中选择可用的日志（SQLite 文件或 postgresql:// 地址），并用“测试”按钮确认。</source>
        <translation>The programming log cannot be used; this and later reads and writes are not logged (the reads and writes themselves go on):
%1
Choose a log that can be used under Program → Programming log database… (an SQLite file or a postgresql:// address) and check it with the Test button.</translation>
    </message>
</context>
</TS>

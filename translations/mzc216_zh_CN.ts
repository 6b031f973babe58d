<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>mzc</name>
    <message>
        <source>这条记录没有记下工程文件（写入的是未保存的内容），无法照它再次编程。请打开该单元的工程文件，用“编程工作台”为它编程。</source>
        <translation>这条记录没有记下工程文件（写入的是未保存的内容），无法照它再次编程。请打开该单元的工程文件，用“编程工作台”为它编程。</translation>
    </message>
    <message>
        <source>记录中的工程文件“%1”已不存在，无法照它再次编程。请把它放回原处，或打开该单元现在的工程文件，用“编程工作台”为它编程。</source>
        <translation>记录中的工程文件“%1”已不存在，无法照它再次编程。请把它放回原处，或打开该单元现在的工程文件，用“编程工作台”为它编程。</translation>
    </message>
</context>
<context>
    <name>mzc::AboutBox</name>
    <message>
        <source>明泽通信软件部开发</source>
        <translation>明泽通信软件部开发</translation>
    </message>
    <message>
        <source>MZ-C216 对讲机编程软件</source>
        <translation>MZ-C216 对讲机编程软件</translation>
    </message>
    <message>
        <source>发布：2012.05</source>
        <translation>发布：2012.05</translation>
    </message>
    <message>
        <source>本程序按 GNU 通用公共许可证第 3 版或更新版本授权</source>
        <translation>本程序按 GNU 通用公共许可证第 3 版或更新版本授权</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>简体中文版 V%1</source>
        <translation>简体中文版 V%1</translation>
        <extra-traditional>繁体中文版 V%1</extra-traditional>
    </message>
</context>
<context>
    <name>mzc::AccessCodeDialog</name>
    <message>
        <source>密码</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>mzc::AtomicFileWriter</name>
    <message>
        <source>它是符号链接的循环，不指向任何文件，因此不写入；请删除这些链接或另选一个文件名</source>
        <translation>它是符号链接的循环，不指向任何文件，因此不写入；请删除这些链接或另选一个文件名</translation>
    </message>
    <message>
        <source>它已存在，且不是普通文件（而是设备、文件夹或管道等），不能被替换；请另选一个文件名</source>
        <translation>它已存在，且不是普通文件（而是设备、文件夹或管道等），不能被替换；请另选一个文件名</translation>
    </message>
    <message>
        <source>文件是只读的，因此不替换它；请先取消只读，或另选一个文件名</source>
        <translation>文件是只读的，因此不替换它；请先取消只读，或另选一个文件名</translation>
    </message>
</context>
<context>
    <name>mzc::BackupStore</name>
    <message>
        <source>无法创建文件夹“%1”</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>同一秒内的备份过多（%1）</source>
        <translation>同一秒内的备份过多（%1）</translation>
    </message>
</context>
<context>
    <name>mzc::BackupsDialog</name>
    <message>
        <source>备份</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>备份文件夹：</source>
        <translation>备份文件夹：</translation>
    </message>
    <message>
        <source>读频时间</source>
        <translation>读频时间</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>已用信道</source>
        <translation>已用信道</translation>
    </message>
    <message>
        <source>还没有备份。每次从对讲机读频成功后，都会在这里自动保存一份。</source>
        <translation>还没有备份。每次从对讲机读频成功后，都会在这里自动保存一份。</translation>
    </message>
    <message>
        <source>打开文件夹(&amp;F)</source>
        <translation>打开文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>无法打开文件夹“%1”：本机没有可打开文件夹的程序。请在文件管理器中打开这个文件夹。</source>
        <translation>无法打开文件夹“%1”：本机没有可打开文件夹的程序。请在文件管理器中打开这个文件夹。</translation>
    </message>
    <message>
        <source>备份列表</source>
        <translation>备份列表</translation>
    </message>
    <message>
        <source>每行一次读频的备份，最新的在前</source>
        <translation>每行一次读频的备份，最新的在前</translation>
    </message>
</context>
<context>
    <name>mzc::BandChoice</name>
    <message>
        <source>改变频段将清除频道列表，确定吗？</source>
        <translation>改变频段将清除频道列表，确定吗？</translation>
    </message>
    <message>
        <source>注意！</source>
        <translation>注意！</translation>
    </message>
</context>
<context>
    <name>mzc::BenchDialog</name>
    <message>
        <source>单元列表 (*.csv);;所有文件 (*)</source>
        <translation>单元列表 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>编程工作台</source>
        <translation>编程工作台</translation>
    </message>
    <message>
        <source>工程：</source>
        <translation>工程：</translation>
    </message>
    <message>
        <source>客户(&amp;U)：</source>
        <translation>客户(&amp;U)：</translation>
    </message>
    <message>
        <source>按编号生成单元</source>
        <translation>按编号生成单元</translation>
    </message>
    <message>
        <source>数量(&amp;N)：</source>
        <translation>数量(&amp;N)：</translation>
    </message>
    <message>
        <source>首个 ID 码(&amp;I)：</source>
        <translation>首个 ID 码(&amp;I)：</translation>
    </message>
    <message>
        <source>信息行 1(&amp;F)：</source>
        <translation>信息行 1(&amp;F)：</translation>
    </message>
    <message>
        <source>{n} 是单元序号，{n:02} 是至少两位的序号，{id} 是 ID 码</source>
        <translation>{n} 是单元序号，{n:02} 是至少两位的序号，{id} 是 ID 码</translation>
    </message>
    <message>
        <source>生成(&amp;G)</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>载入单元(&amp;L)…</source>
        <translation>载入单元(&amp;L)…</translation>
    </message>
    <message>
        <source>单元</source>
        <translation>单元</translation>
    </message>
    <message>
        <source>ID 码</source>
        <translation>ID 码</translation>
    </message>
    <message>
        <source>信息行 1</source>
        <translation>信息行 1</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>逐台写入所选端口(&amp;O)</source>
        <translation>逐台写入所选端口(&amp;O)</translation>
    </message>
    <message>
        <source>依次写入所有勾选的端口(&amp;E)</source>
        <translation>依次写入所有勾选的端口(&amp;E)</translation>
    </message>
    <message>
        <source>添加端口</source>
        <translation>添加端口</translation>
    </message>
    <message>
        <source>写入后读回校验(&amp;V)</source>
        <translation>写入后读回校验(&amp;V)</translation>
    </message>
    <message>
        <source>写频(&amp;W)</source>
        <translation>写频(&amp;W)</translation>
    </message>
    <message>
        <source>跳过(&amp;S)</source>
        <translation>跳过(&amp;S)</translation>
    </message>
    <message>
        <source>重复上一台(&amp;R)</source>
        <translation>重复上一台(&amp;R)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>单元列表中有些行未被采用：</source>
        <translation>单元列表中有些行未被采用：</translation>
    </message>
    <message>
        <source>虚拟对讲机 (sim)</source>
        <translation>虚拟对讲机 (sim)</translation>
    </message>
    <message>
        <source>单元列表中没有可用的单元。每行至少要有单元名（Unit 列）。</source>
        <translation>单元列表中没有可用的单元。每行至少要有单元名（Unit 列）。</translation>
    </message>
    <message>
        <source>首个 ID 码必须是一个非负整数，例如 101。</source>
        <translation>首个 ID 码必须是一个非负整数，例如 101。</translation>
    </message>
    <message>
        <source>还没有单元。请先载入单元列表，或按编号生成单元。</source>
        <translation>还没有单元。请先载入单元列表，或按编号生成单元。</translation>
    </message>
    <message>
        <source>请先勾选要写频的端口。</source>
        <translation>请先勾选要写频的端口。</translation>
    </message>
    <message>
        <source>（未能记入日志：%1）</source>
        <translation>（未能记入日志：%1）</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>下一台：单元 %1</source>
        <translation>下一台：单元 %1</translation>
    </message>
    <message>
        <source>下一台：单元 %1（ID %2）</source>
        <translation>下一台：单元 %1（ID %2）</translation>
    </message>
    <message>
        <source>还没有单元</source>
        <translation>还没有单元</translation>
    </message>
    <message>
        <source>所有单元都已编程</source>
        <translation>所有单元都已编程</translation>
    </message>
    <message>
        <source>已插入写频线 %1：这台对讲机写完后可以选用它。</source>
        <translation>已插入写频线 %1：这台对讲机写完后可以选用它。</translation>
    </message>
    <message>
        <source>已插入写频线 %1：已选用。</source>
        <translation>已插入写频线 %1：已选用。</translation>
    </message>
    <message>
        <source>写频线 %1 已拔出。</source>
        <translation>写频线 %1 已拔出。</translation>
    </message>
    <message>
        <source>单元列表</source>
        <translation>单元列表</translation>
    </message>
    <message>
        <source>每行一台对讲机：单元、ID 码、信息行 1 和状态</source>
        <translation>每行一台对讲机：单元、ID 码、信息行 1 和状态</translation>
    </message>
    <message>
        <source>所选端口</source>
        <translation>所选端口</translation>
    </message>
    <message>
        <source>端口列表</source>
        <translation>端口列表</translation>
    </message>
    <message>
        <source>勾选的端口依次写入</source>
        <translation>勾选的端口依次写入</translation>
    </message>
    <message>
        <source>要添加的端口名称</source>
        <translation>要添加的端口名称</translation>
    </message>
    <message>
        <source>写入结果</source>
        <translation>写入结果</translation>
    </message>
    <message>
        <source>用新的 %1 个单元替换“%2”中现有的 %3 个单元吗？
被替换的单元列表会另存一份副本。</source>
        <translation>用新的 %1 个单元替换“%2”中现有的 %3 个单元吗？
被替换的单元列表会另存一份副本。</translation>
    </message>
    <message>
        <source>单元列表未被替换。</source>
        <translation>单元列表未被替换。</translation>
    </message>
    <message>
        <source>这个任务的所有单元都已编程（见编程日志）。要为某个单元再编程一台对讲机，请在列表中选中它。</source>
        <translation>这个任务的所有单元都已编程（见编程日志）。要为某个单元再编程一台对讲机，请在列表中选中它。</translation>
    </message>
    <message>
        <source>未写入：所有单元都已编程</source>
        <translation>未写入：所有单元都已编程</translation>
    </message>
    <message>
        <source>未写入：没有给出已编程的身份</source>
        <translation>未写入：没有给出已编程的身份</translation>
    </message>
    <message>
        <source>未写入</source>
        <translation>未写入</translation>
    </message>
    <message>
        <source>本轮：%1</source>
        <translation>本轮：%1</translation>
    </message>
    <message>
        <source>单元 %1 已于 %2 为这个客户和任务编程。
再给另一台对讲机同样的身份（%3）吗？</source>
        <translation>单元 %1 已于 %2 为这个客户和任务编程。
再给另一台对讲机同样的身份（%3）吗？</translation>
    </message>
    <message>
        <source>ID 码不变</source>
        <translation>ID 码不变</translation>
    </message>
    <message>
        <source>ID 码 %1</source>
        <translation>ID 码 %1</translation>
    </message>
    <message>
        <source>编程日志中，ID 码 %1 已于 %2 给了这个客户的一台对讲机（任务 %3，单元 %4）。
再把它给另一台对讲机吗？</source>
        <translation>编程日志中，ID 码 %1 已于 %2 给了这个客户的一台对讲机（任务 %3，单元 %4）。
再把它给另一台对讲机吗？</translation>
    </message>
    <message>
        <source>失败：%1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>已写入并校验：单元 %1</source>
        <translation>已写入并校验：单元 %1</translation>
    </message>
    <message>
        <source>已写入：单元 %1</source>
        <translation>已写入：单元 %1</translation>
    </message>
    <message>
        <source>失败（单元 %1）：%2</source>
        <translation>失败（单元 %1）：%2</translation>
    </message>
    <message>
        <source>所有单元都已编程，没有可跳过的单元。</source>
        <translation>所有单元都已编程，没有可跳过的单元。</translation>
    </message>
    <message>
        <source>单元 %1 是唯一剩下的单元，无法跳过。</source>
        <translation>单元 %1 是唯一剩下的单元，无法跳过。</translation>
    </message>
    <message>
        <source>这次还没有写好的对讲机，没有可以重复的单元。</source>
        <translation>这次还没有写好的对讲机，没有可以重复的单元。</translation>
    </message>
    <message>
        <source>已编程 %1</source>
        <translation>已编程 %1</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>这台对讲机的写入进度</source>
        <translation>这台对讲机的写入进度</translation>
    </message>
</context>
<context>
    <name>mzc::BenchJob</name>
    <message>
        <source>无法读取单元列表“%1”：%2</source>
        <translation>无法读取单元列表“%1”：%2</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>无法保留单元列表“%1”的副本：%2</source>
        <translation>无法保留单元列表“%1”的副本：%2</translation>
    </message>
    <message>
        <source>同名的副本太多</source>
        <translation>同名的副本太多</translation>
    </message>
</context>
<context>
    <name>mzc::BoundedFileRead</name>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>文件大于 %1 字节</translation>
    </message>
</context>
<context>
    <name>mzc::CableWatch</name>
    <message>
        <source>已插入写频线，已选用串口 %1。</source>
        <translation>已插入写频线，已选用串口 %1。</translation>
    </message>
    <message>
        <source>写频线已拔出（串口 %1）。重新插入后，请在“通信端口”菜单中选择串口。</source>
        <translation>写频线已拔出（串口 %1）。重新插入后，请在“通信端口”菜单中选择串口。</translation>
    </message>
    <message>
        <source>写频线已拔出（串口 %1）。重新插入同一根写频线后，程序会自动选用它。</source>
        <translation>写频线已拔出（串口 %1）。重新插入同一根写频线后，程序会自动选用它。</translation>
    </message>
</context>
<context>
    <name>mzc::CalibrationLock</name>
    <message>
        <source>密码错误，请与管理员联系！</source>
        <translation>密码错误，请与管理员联系！</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelBandCheck</name>
    <message>
        <source>%1-%2MHz（含 %1MHz，不含 %2MHz）</source>
        <translation>%1-%2MHz（含 %1MHz，不含 %2MHz）</translation>
    </message>
    <message>
        <source>接收 %1</source>
        <translation>接收 %1</translation>
    </message>
    <message>
        <source>发射 %1</source>
        <translation>发射 %1</translation>
    </message>
    <message>
        <source>信道%1（%2）</source>
        <translation>信道%1（%2）</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>，另有 1 个信道</source>
        <translation>，另有 1 个信道</translation>
    </message>
    <message>
        <source>，另有 %1 个信道</source>
        <translation>，另有 %1 个信道</translation>
    </message>
    <message>
        <source>%1 %2 超出频段 %3。改正之前不能写频。</source>
        <translation>%1 %2 超出频段 %3。改正之前不能写频。</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>从对讲机读出的信道中，有频率超出频段 %1：
%2。</source>
        <translation>从对讲机读出的信道中，有频率超出频段 %1：
%2。</translation>
    </message>
    <message>
        <source>文件“%1”中，有信道的频率超出它的频段 %2：
%3。</source>
        <translation>文件“%1”中，有信道的频率超出它的频段 %2：
%3。</translation>
    </message>
    <message>
        <source>这些频率在表中以红色标出。请改正这些频率（或删除这些信道），否则不能写频。</source>
        <translation>这些频率在表中以红色标出。请改正这些频率（或删除这些信道），否则不能写频。</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelCsvTexts</name>
    <message>
        <source>文本超过 %1 MiB，不是信道表。请选择信道表的 CSV 文件。</source>
        <translation>文本超过 %1 MiB，不是信道表。请选择信道表的 CSV 文件。</translation>
    </message>
    <message>
        <source>文本不是 UTF-8 编码。请在表格软件中将其另存为“CSV UTF-8”后重试。</source>
        <translation>文本不是 UTF-8 编码。请在表格软件中将其另存为“CSV UTF-8”后重试。</translation>
    </message>
    <message>
        <source>文本是空的，没有信道表。请选择信道表的 CSV 文件。</source>
        <translation>文本是空的，没有信道表。请选择信道表的 CSV 文件。</translation>
    </message>
    <message>
        <source>第一行不是信道表的标题行（引号未闭合或超过 %1 列）。第一行须列出各列名称，至少包括 Location 和 Frequency。</source>
        <translation>第一行不是信道表的标题行（引号未闭合或超过 %1 列）。第一行须列出各列名称，至少包括 Location 和 Frequency。</translation>
    </message>
    <message>
        <source>第一行缺少列 %1，不是信道表的标题行。第一行须列出各列名称，至少包括 Location 和 Frequency。</source>
        <translation>第一行缺少列 %1，不是信道表的标题行。第一行须列出各列名称，至少包括 Location 和 Frequency。</translation>
    </message>
    <message>
        <source>文本超过 %1 行，不是信道表（对讲机只有 16 个信道）。请检查所选文件。</source>
        <translation>文本超过 %1 行，不是信道表（对讲机只有 16 个信道）。请检查所选文件。</translation>
    </message>
    <message>
        <source>引号没有闭合，该行一直延续到文本末尾；请补上引号</source>
        <translation>引号没有闭合，该行一直延续到文本末尾；请补上引号</translation>
    </message>
    <message>
        <source>超过 %1 个字段</source>
        <translation>超过 %1 个字段</translation>
    </message>
    <message>
        <source>Location“%1”不是信道号</source>
        <translation>Location“%1”不是信道号</translation>
    </message>
    <message>
        <source>该行对应信道 %1，超出最后一个信道 %2</source>
        <translation>该行对应信道 %1，超出最后一个信道 %2</translation>
    </message>
    <message>
        <source>%1“%2”不是以 MHz 为单位的频率</source>
        <translation>%1“%2”不是以 MHz 为单位的频率</translation>
    </message>
    <message>
        <source>接收频率 %1 超出频段范围 %2；请先选择相应频段或更正频率</source>
        <translation>接收频率 %1 超出频段范围 %2；请先选择相应频段或更正频率</translation>
    </message>
    <message>
        <source>发射频率 %1 超出频段范围 %2；请更正 Duplex 和 Offset</source>
        <translation>发射频率 %1 超出频段范围 %2；请更正 Duplex 和 Offset</translation>
    </message>
    <message>
        <source>Duplex“%1”不可用（可用：空、+、-、split、off）</source>
        <translation>Duplex“%1”不可用（可用：空、+、-、split、off）</translation>
    </message>
    <message>
        <source>Tone“%1”不可用（可用：空、Tone、TSQL、DTCS、Cross）</source>
        <translation>Tone“%1”不可用（可用：空、Tone、TSQL、DTCS、Cross）</translation>
    </message>
    <message>
        <source>CrossMode“%1”不可用（形如 Tone-&gt;DTCS，两边为 Tone、DTCS 或空）</source>
        <translation>CrossMode“%1”不可用（形如 Tone-&gt;DTCS，两边为 Tone、DTCS 或空）</translation>
    </message>
    <message>
        <source>%1“%2”不是可用的 CTCSS 亚音频（67.0 至 254.1）</source>
        <translation>%1“%2”不是可用的 CTCSS 亚音频（67.0 至 254.1）</translation>
    </message>
    <message>
        <source>%1“%2”不是可用的 DCS 数字亚音（八进制数字，最大 777）</source>
        <translation>%1“%2”不是可用的 DCS 数字亚音（八进制数字，最大 777）</translation>
    </message>
    <message>
        <source>DtcsPolarity“%1”不可用（两个字母 N 或 R，发射在前）</source>
        <translation>DtcsPolarity“%1”不可用（两个字母 N 或 R，发射在前）</translation>
    </message>
    <message>
        <source>Mode“%1”不可用：本机只有 FM（宽带）和 NFM（窄带）</source>
        <translation>Mode“%1”不可用：本机只有 FM（宽带）和 NFM（窄带）</translation>
    </message>
    <message>
        <source>Power“%1”无法识别（可用：瓦数如 5.0W，或 Low、High）</source>
        <translation>Power“%1”无法识别（可用：瓦数如 5.0W，或 Low、High）</translation>
    </message>
    <message>
        <source>信道 %1 由第 %2 行取代（两行对应同一信道，以后一行为准）</source>
        <translation>信道 %1 由第 %2 行取代（两行对应同一信道，以后一行为准）</translation>
    </message>
    <message>
        <source>接收频率 %1 已移到信道步进上：%2</source>
        <translation>接收频率 %1 已移到信道步进上：%2</translation>
    </message>
    <message>
        <source>发射频率 %1 已移到信道步进上：%2</source>
        <translation>发射频率 %1 已移到信道步进上：%2</translation>
    </message>
    <message>
        <source>亚音频 %1 不在本机的亚音频列表中，已按原值保留</source>
        <translation>亚音频 %1 不在本机的亚音频列表中，已按原值保留</translation>
    </message>
    <message>
        <source>%1 中的亚音频已调整：%2 → %3</source>
        <translation>%1 中的亚音频已调整：%2 → %3</translation>
    </message>
    <message>
        <source>%1 中的亚音频已调整：%2 → %3，且 %3 不在本机的亚音频列表中</source>
        <translation>%1 中的亚音频已调整：%2 → %3，且 %3 不在本机的亚音频列表中</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>没有更改任何信道：每一行都被拒绝。请按上述原因更正后重试。</source>
        <translation>没有更改任何信道：每一行都被拒绝。请按上述原因更正后重试。</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelFileCommands</name>
    <message>
        <source>……另有%1行</source>
        <translation>……另有%1行</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>无法导入文件“%1”：%2</source>
        <translation>无法导入文件“%1”：%2</translation>
    </message>
    <message>
        <source>无法导入文件“%1”：
%2</source>
        <translation>无法导入文件“%1”：
%2</translation>
    </message>
    <message>
        <source>文件“%1”中的%2行将写入信道 %3。

%4

是否导入？</source>
        <translation>文件“%1”中的%2行将写入信道 %3。

%4

是否导入？</translation>
    </message>
    <message>
        <source>没有正在使用的信道，无可导出。</source>
        <translation>没有正在使用的信道，无可导出。</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelGrid</name>
    <message>
        <source>信道表</source>
        <translation>信道表</translation>
    </message>
    <message>
        <source>16 个信道，每行一个。Enter 或 F2 编辑单元格，Tab 转到下一个单元格，Ctrl+Tab 离开表格</source>
        <translation>16 个信道，每行一个。Enter 或 F2 编辑单元格，Tab 转到下一个单元格，Ctrl+Tab 离开表格</translation>
    </message>
    <message>
        <source>信道 %2 的%1已清空</source>
        <translation>信道 %2 的%1已清空</translation>
    </message>
    <message>
        <source>信道 %2 的%1已设为 %3</source>
        <translation>信道 %2 的%1已设为 %3</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelPlan</name>
    <message>
        <source>MZ-C216 对讲机编程软件 V%1</source>
        <translation>MZ-C216 对讲机编程软件 V%1</translation>
    </message>
    <message>
        <source>没有使用中的信道。</source>
        <translation>没有使用中的信道。</translation>
    </message>
    <message>
        <source>频道</source>
        <translation>频道</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>信道计划</source>
        <translation>信道计划</translation>
    </message>
    <message>
        <source>（未保存）</source>
        <translation>（未保存）</translation>
    </message>
    <message>
        <source>（有未保存的更改）</source>
        <translation>（有未保存的更改）</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>信道（全部 16 个）</source>
        <translation>信道（全部 16 个）</translation>
    </message>
    <message>
        <source>信道（使用中）</source>
        <translation>信道（使用中）</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <source>可选功能（与初始值不同的项）</source>
        <translation>可选功能（与初始值不同的项）</translation>
    </message>
    <message>
        <source>无：各项可选功能均为初始值。</source>
        <translation>无：各项可选功能均为初始值。</translation>
    </message>
    <message>
        <source>嵌入信息</source>
        <translation>嵌入信息</translation>
    </message>
    <message>
        <source>测试频率</source>
        <translation>测试频率</translation>
    </message>
    <message>
        <source>自动拨号存储 %1</source>
        <translation>自动拨号存储 %1</translation>
    </message>
    <message>
        <source>，信道 %1</source>
        <translation>，信道 %1</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>计划检查</source>
        <translation>计划检查</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelRowCommands</name>
    <message>
        <source>……另有%1行</source>
        <translation>……另有%1行</translation>
    </message>
    <message>
        <source>信道16正在使用，无法插入信道：请先删除一个信道。</source>
        <translation>信道16正在使用，无法插入信道：请先删除一个信道。</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelSetCommands</name>
    <message>
        <source>找不到信道组文件夹（应在安装目录下的“%1”）。
请重新安装本程序。</source>
        <translation>找不到信道组文件夹（应在安装目录下的“%1”）。
请重新安装本程序。</translation>
    </message>
    <message>
        <source>无法读取信道组文件“%1”：%2
请重新安装本程序。</source>
        <translation>无法读取信道组文件“%1”：%2
请重新安装本程序。</translation>
    </message>
</context>
<context>
    <name>mzc::ChannelTable</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>低</source>
        <translation>低</translation>
    </message>
    <message>
        <source>高</source>
        <translation>高</translation>
    </message>
    <message>
        <source>载波</source>
        <translation>载波</translation>
    </message>
    <message>
        <source>窄带</source>
        <translation>窄带</translation>
    </message>
    <message>
        <source>宽带</source>
        <translation>宽带</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>有</source>
        <translation>有</translation>
    </message>
    <message>
        <source>信道</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>亚音频</source>
        <translation>亚音频</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>禁发</source>
        <translation>禁发</translation>
    </message>
    <message>
        <source>宽\窄带</source>
        <translation>宽\窄带</translation>
    </message>
    <message>
        <source>扫描添加</source>
        <translation>扫描添加</translation>
    </message>
    <message>
        <source>信道号</source>
        <translation>信道号</translation>
    </message>
    <message>
        <source>接收亚音频</source>
        <translation>接收亚音频</translation>
    </message>
    <message>
        <source>发射亚音频</source>
        <translation>发射亚音频</translation>
    </message>
    <message>
        <source>宽窄带</source>
        <translation>宽窄带</translation>
    </message>
    <message>
        <source>信道 %1</source>
        <translation>信道 %1</translation>
    </message>
    <message>
        <source>%1，%2，%3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>空白</translation>
    </message>
</context>
<context>
    <name>mzc::CheckPanel</name>
    <message>
        <source>计划检查</source>
        <translation>计划检查</translation>
    </message>
    <message>
        <source>计划检查结果</source>
        <translation>计划检查结果</translation>
    </message>
    <message>
        <source>写频前检查出的问题，每行一条；按 Enter 转到相关信道</source>
        <translation>写频前检查出的问题，每行一条；按 Enter 转到相关信道</translation>
    </message>
</context>
<context>
    <name>mzc::CompareRadioDialog</name>
    <message>
        <source>与对讲机比较</source>
        <translation>与对讲机比较</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>编辑器中</source>
        <translation>编辑器中</translation>
    </message>
    <message>
        <source>对讲机中</source>
        <translation>对讲机中</translation>
    </message>
    <message>
        <source>重新比较(&amp;A)</source>
        <translation>重新比较(&amp;A)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>未能读取对讲机，无法比较：%1</source>
        <translation>未能读取对讲机，无法比较：%1</translation>
    </message>
    <message>
        <source>没有差异：对讲机中的内容与编辑器中的相同。</source>
        <translation>没有差异：对讲机中的内容与编辑器中的相同。</translation>
    </message>
    <message>
        <source>对讲机与编辑器有 %1 处不同（编辑器中的内容未作改动）：</source>
        <translation>对讲机与编辑器有 %1 处不同（编辑器中的内容未作改动）：</translation>
    </message>
    <message>
        <source>差异列表</source>
        <translation>差异列表</translation>
    </message>
    <message>
        <source>每行一个不同的项目：编辑器中的值和对讲机中的值</source>
        <translation>每行一个不同的项目：编辑器中的值和对讲机中的值</translation>
    </message>
</context>
<context>
    <name>mzc::DesktopLinks</name>
    <message>
        <source>找不到帮助文件：%1，也找不到 %2 中的用户指南。请重新安装本软件。</source>
        <translation>找不到帮助文件：%1，也找不到 %2 中的用户指南。请重新安装本软件。</translation>
    </message>
    <message>
        <source>没有程序能打开帮助文件：%1。请安装能打开此类文件的程序。</source>
        <translation>没有程序能打开帮助文件：%1。请安装能打开此类文件的程序。</translation>
    </message>
</context>
<context>
    <name>mzc::DiagnoseDialog</name>
    <message>
        <source>诊断连接</source>
        <translation>诊断连接</translation>
    </message>
    <message>
        <source>端口(&amp;P)：</source>
        <translation>端口(&amp;P)：</translation>
    </message>
    <message>
        <source>诊断(&amp;D)</source>
        <translation>诊断(&amp;D)</translation>
    </message>
    <message>
        <source>记录每次读写的通信过程(&amp;R)</source>
        <translation>记录每次读写的通信过程(&amp;R)</translation>
    </message>
    <message>
        <source>窗口读写对讲机时记下线上来往的每个字节；最近一次的记录可以放进支持信息包（帮助 → 保存支持信息包…）。</source>
        <translation>窗口读写对讲机时记下线上来往的每个字节；最近一次的记录可以放进支持信息包（帮助 → 保存支持信息包…）。</translation>
    </message>
    <message>
        <source>复制报告(&amp;C)</source>
        <translation>复制报告(&amp;C)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1（窗口正在使用的端口）</source>
        <translation>%1（窗口正在使用的端口）</translation>
    </message>
    <message>
        <source>虚拟对讲机 (sim)</source>
        <translation>虚拟对讲机 (sim)</translation>
    </message>
    <message>
        <source>窗口正在用 %1 读写对讲机。等读写结束后再诊断。</source>
        <translation>窗口正在用 %1 读写对讲机。等读写结束后再诊断。</translation>
    </message>
    <message>
        <source>✔ 正常</source>
        <translation>✔ 正常</translation>
    </message>
    <message>
        <source>– 未检查</source>
        <translation>– 未检查</translation>
    </message>
    <message>
        <source>✘ 有问题</source>
        <translation>✘ 有问题</translation>
    </message>
    <message>
        <source>办法：</source>
        <translation>办法：</translation>
    </message>
    <message>
        <source>诊断时先关闭窗口正在使用的端口 %1（同一个设备不能同时打开两次），诊断完再重新打开。</source>
        <translation>诊断时先关闭窗口正在使用的端口 %1（同一个设备不能同时打开两次），诊断完再重新打开。</translation>
    </message>
    <message>
        <source>正在诊断 %1…（唤醒对讲机要等几秒；可以关闭这个窗口，诊断会在后台完成）</source>
        <translation>正在诊断 %1…（唤醒对讲机要等几秒；可以关闭这个窗口，诊断会在后台完成）</translation>
    </message>
    <message>
        <source>选择端口后按“诊断”。</source>
        <translation>选择端口后按“诊断”。</translation>
    </message>
    <message>
        <source>%1：所有检查都通过了。</source>
        <translation>%1：所有检查都通过了。</translation>
    </message>
    <message>
        <source>%1：发现问题，请按下面的办法处理。</source>
        <translation>%1：发现问题，请按下面的办法处理。</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>诊断结果</translation>
    </message>
    <message>
        <source>每项检查的结果、发现的问题和处理办法，按检查的顺序</source>
        <translation>每项检查的结果、发现的问题和处理办法，按检查的顺序</translation>
    </message>
</context>
<context>
    <name>mzc::Doctor</name>
    <message>
        <source>未检查，请先解决上面的问题。</source>
        <translation>未检查，请先解决上面的问题。</translation>
    </message>
    <message>
        <source>设备%1不存在：系统没有看到串口线。</source>
        <translation>设备%1不存在：系统没有看到串口线。</translation>
    </message>
    <message>
        <source>把串口线插到电脑的 USB 口上（换一个口试试），等几秒后再检查。若仍然没有，运行“sudo dmesg | tail”看系统是否认出了它。</source>
        <translation>把串口线插到电脑的 USB 口上（换一个口试试），等几秒后再检查。若仍然没有，运行“sudo dmesg | tail”看系统是否认出了它。</translation>
    </message>
    <message>
        <source>设备%1存在。</source>
        <translation>设备%1存在。</translation>
    </message>
    <message>
        <source>这个端口不是 USB 串口线（是电脑自带的串口或虚拟端口）。</source>
        <translation>这个端口不是 USB 串口线（是电脑自带的串口或虚拟端口）。</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>USB 编号 %1，厂商“%2”，产品“%3”，序列号“%4”</source>
        <translation>USB 编号 %1，厂商“%2”，产品“%3”，序列号“%4”</translation>
    </message>
    <message>
        <source>%1：不是常见的写频线芯片，也可能照样能用。</source>
        <translation>%1：不是常见的写频线芯片，也可能照样能用。</translation>
    </message>
    <message>
        <source>%1，芯片 %2。注意：这种芯片仿制品很多，有的驱动会拒绝或停用仿制芯片；若通信时好时坏，请换一根 CH340 或 CP210x 芯片的写频线试试。</source>
        <translation>%1，芯片 %2。注意：这种芯片仿制品很多，有的驱动会拒绝或停用仿制芯片；若通信时好时坏，请换一根 CH340 或 CP210x 芯片的写频线试试。</translation>
    </message>
    <message>
        <source>%1，芯片 %2。</source>
        <translation>%1，芯片 %2。</translation>
    </message>
    <message>
        <source>您的用户可以读写%1。</source>
        <translation>您的用户可以读写%1。</translation>
    </message>
    <message>
        <source>%1属于用户组“%2”。您的用户已在该组中，但当前登录是在加入之前开始的，所以还没有这个权限。</source>
        <translation>%1属于用户组“%2”。您的用户已在该组中，但当前登录是在加入之前开始的，所以还没有这个权限。</translation>
    </message>
    <message>
        <source>注销后重新登录（或重启电脑），再检查。</source>
        <translation>注销后重新登录（或重启电脑），再检查。</translation>
    </message>
    <message>
        <source>您的用户不能读写%1：该设备属于用户组“%2”。</source>
        <translation>您的用户不能读写%1：该设备属于用户组“%2”。</translation>
    </message>
    <message>
        <source>运行：sudo usermod -aG %1 %2
然后注销并重新登录。</source>
        <translation>运行：sudo usermod -aG %1 %2
然后注销并重新登录。</translation>
    </message>
    <message>
        <source>您的用户不能读写%1：系统没有给登录的用户访问它的权限。</source>
        <translation>您的用户不能读写%1：系统没有给登录的用户访问它的权限。</translation>
    </message>
    <message>
        <source>安装本程序软件包带的 udev 规则（它让登录的用户可以使用写频线），然后拔下再插上串口线。临时办法（到拔下为止）：sudo setfacl -m u:%1:rw %2</source>
        <translation>安装本程序软件包带的 udev 规则（它让登录的用户可以使用写频线），然后拔下再插上串口线。临时办法（到拔下为止）：sudo setfacl -m u:%1:rw %2</translation>
    </message>
    <message>
        <source>%1（进程号 %2）</source>
        <translation>%1（进程号 %2）</translation>
    </message>
    <message>
        <source>没有其它程序占用%1。</source>
        <translation>没有其它程序占用%1。</translation>
    </message>
    <message>
        <source>%1正被其它程序占用：%2。</source>
        <translation>%1正被其它程序占用：%2。</translation>
    </message>
    <message>
        <source>关掉那个程序后再试。</source>
        <translation>关掉那个程序后再试。</translation>
    </message>
    <message>
        <source>关掉那个程序后再试；若关不掉，运行：kill %1（若是盲文或调制解调器服务，见下面的办法）。</source>
        <translation>关掉那个程序后再试；若关不掉，运行：kill %1（若是盲文或调制解调器服务，见下面的办法）。</translation>
    </message>
    <message>
        <source>盲文显示器驱动（brltty）与此端口无关。</source>
        <translation>盲文显示器驱动（brltty）与此端口无关。</translation>
    </message>
    <message>
        <source>没有安装盲文显示器驱动（brltty）。</source>
        <translation>没有安装盲文显示器驱动（brltty）。</translation>
    </message>
    <message>
        <source>已安装盲文显示器驱动（brltty），但它不会接管这根串口线。</source>
        <translation>已安装盲文显示器驱动（brltty），但它不会接管这根串口线。</translation>
    </message>
    <message>
        <source>盲文显示器驱动（brltty）已安装，它的规则把 USB 编号为 %1 的设备当作盲文显示器：串口线一插上就被它占用，端口随即消失或打不开。</source>
        <translation>盲文显示器驱动（brltty）已安装，它的规则把 USB 编号为 %1 的设备当作盲文显示器：串口线一插上就被它占用，端口随即消失或打不开。</translation>
    </message>
    <message>
        <source>只让它放过这种串口线（盲文驱动照常保留，不要卸载）：
%1
sudo udevadm control --reload-rules
然后拔下再插上串口线。</source>
        <translation>只让它放过这种串口线（盲文驱动照常保留，不要卸载）：
%1
sudo udevadm control --reload-rules
然后拔下再插上串口线。</translation>
    </message>
    <message>
        <source>调制解调器管理器（ModemManager）与此端口无关。</source>
        <translation>调制解调器管理器（ModemManager）与此端口无关。</translation>
    </message>
    <message>
        <source>没有安装调制解调器管理器（ModemManager）。</source>
        <translation>没有安装调制解调器管理器（ModemManager）。</translation>
    </message>
    <message>
        <source>调制解调器管理器（ModemManager）不会去试探这根串口线。</source>
        <translation>调制解调器管理器（ModemManager）不会去试探这根串口线。</translation>
    </message>
    <message>
        <source>调制解调器管理器（ModemManager）正在运行，并会向这根串口线（USB 编号 %1）发送调制解调器指令，打乱与对讲机的通信。</source>
        <translation>调制解调器管理器（ModemManager）正在运行，并会向这根串口线（USB 编号 %1）发送调制解调器指令，打乱与对讲机的通信。</translation>
    </message>
    <message>
        <source>只让它放过这种串口线（不用停掉它）：
echo &apos;%1&apos; | sudo tee /etc/udev/rules.d/70-mzc216-cable.rules
sudo udevadm control --reload-rules
然后拔下再插上串口线。</source>
        <translation>只让它放过这种串口线（不用停掉它）：
echo &apos;%1&apos; | sudo tee /etc/udev/rules.d/70-mzc216-cable.rules
sudo udevadm control --reload-rules
然后拔下再插上串口线。</translation>
    </message>
    <message>
        <source>按上面的办法解决后再检查。</source>
        <translation>按上面的办法解决后再检查。</translation>
    </message>
    <message>
        <source>对讲机应答了唤醒并报出了型号：连接正常。</source>
        <translation>对讲机应答了唤醒并报出了型号：连接正常。</translation>
    </message>
    <message>
        <source>对讲机应答了唤醒，但报出的型号不是 MZ-C216（收到：%1）。</source>
        <translation>对讲机应答了唤醒，但报出的型号不是 MZ-C216（收到：%1）。</translation>
    </message>
    <message>
        <source>确认接的是 MZ-C216 对讲机。</source>
        <translation>确认接的是 MZ-C216 对讲机。</translation>
    </message>
    <message>
        <source>端口上有回应，但不是对讲机的应答（收到：%1）。</source>
        <translation>端口上有回应，但不是对讲机的应答（收到：%1）。</translation>
    </message>
    <message>
        <source>通常是接错了设备或串口线芯片不良：确认串口线接的是对讲机，换一根串口线试试。</source>
        <translation>通常是接错了设备或串口线芯片不良：确认串口线接的是对讲机，换一根串口线试试。</translation>
    </message>
    <message>
        <source>对讲机没有应答唤醒。</source>
        <translation>对讲机没有应答唤醒。</translation>
    </message>
    <message>
        <source>通常是以下原因之一：串口线的插头没有完全插进对讲机的耳机/话筒插孔（用力插到底）；对讲机没有开机（打开电源，调大音量）；对讲机不是本程序支持的型号或频段。</source>
        <translation>通常是以下原因之一：串口线的插头没有完全插进对讲机的耳机/话筒插孔（用力插到底）；对讲机没有开机（打开电源，调大音量）；对讲机不是本程序支持的型号或频段。</translation>
    </message>
    <message>
        <source>没有插着的 USB 串口线。</source>
        <translation>没有插着的 USB 串口线。</translation>
    </message>
    <message>
        <source>“%1”不是端口名。</source>
        <translation>“%1”不是端口名。</translation>
    </message>
    <message>
        <source>写 COM1 到 COM8、设备路径（如 /dev/ttyUSB0）或 sim。</source>
        <translation>写 COM1 到 COM8、设备路径（如 /dev/ttyUSB0）或 sim。</translation>
    </message>
    <message>
        <source>这是内置的虚拟对讲机，没有设备。</source>
        <translation>这是内置的虚拟对讲机，没有设备。</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>USB 身份</source>
        <translation>USB 身份</translation>
    </message>
    <message>
        <source>读写权限</source>
        <translation>读写权限</translation>
    </message>
    <message>
        <source>占用</source>
        <translation>占用</translation>
    </message>
    <message>
        <source>盲文显示器驱动</source>
        <translation>盲文显示器驱动</translation>
    </message>
    <message>
        <source>调制解调器管理器</source>
        <translation>调制解调器管理器</translation>
    </message>
    <message>
        <source>对讲机唤醒</source>
        <translation>对讲机唤醒</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>mzc::EditHistory</name>
    <message>
        <source>导入 %1</source>
        <translation>导入 %1</translation>
    </message>
    <message>
        <source>粘贴到信道%1</source>
        <translation>粘贴到信道%1</translation>
    </message>
    <message>
        <source>清空信道%1</source>
        <translation>清空信道%1</translation>
    </message>
    <message>
        <source>清空%1个信道</source>
        <translation>清空%1个信道</translation>
    </message>
    <message>
        <source>插入信道%1</source>
        <translation>插入信道%1</translation>
    </message>
    <message>
        <source>删除信道%1</source>
        <translation>删除信道%1</translation>
    </message>
    <message>
        <source>上移信道%1</source>
        <translation>上移信道%1</translation>
    </message>
    <message>
        <source>下移信道%1</source>
        <translation>下移信道%1</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>扫描优先</source>
        <translation>扫描优先</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>打开 %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>接收亚音频</source>
        <translation>接收亚音频</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>发射亚音频</source>
        <translation>发射亚音频</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>禁发</source>
        <translation>禁发</translation>
    </message>
    <message>
        <source>宽窄带</source>
        <translation>宽窄带</translation>
    </message>
    <message>
        <source>扫描添加</source>
        <translation>扫描添加</translation>
    </message>
    <message>
        <source>信道%1 %2</source>
        <translation>信道%1 %2</translation>
    </message>
</context>
<context>
    <name>mzc::EmbeddedInfoDialog</name>
    <message>
        <source>嵌入信息</source>
        <translation>嵌入信息</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>嵌入信息第 1 行</source>
        <translation>嵌入信息第 1 行</translation>
    </message>
    <message>
        <source>嵌入信息第 2 行</source>
        <translation>嵌入信息第 2 行</translation>
    </message>
    <message>
        <source>最多 32 个字节，汉字每字占 2 个字节</source>
        <translation>最多 32 个字节，汉字每字占 2 个字节</translation>
    </message>
</context>
<context>
    <name>mzc::FileDialogs</name>
    <message>
        <source>打开工程</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>工程另存为</source>
        <translation>工程另存为</translation>
    </message>
    <message>
        <source>导入信道</source>
        <translation>导入信道</translation>
    </message>
    <message>
        <source>导出信道</source>
        <translation>导出信道</translation>
    </message>
    <message>
        <source>导出为 PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <source>该文件已存在，是否覆盖？</source>
        <translation>该文件已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2</source>
        <translation>无法保存文件“%1”：%2</translation>
    </message>
    <message>
        <source>文件“%1”是只读的。是否替换它？</source>
        <translation>文件“%1”是只读的。是否替换它？</translation>
    </message>
    <message>
        <source>信道表 (*.csv *.CSV)</source>
        <translation>信道表 (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>导出编程日志</source>
        <translation>导出编程日志</translation>
    </message>
    <message>
        <source>载入单元列表</source>
        <translation>载入单元列表</translation>
    </message>
    <message>
        <source>保存单元列表</source>
        <translation>保存单元列表</translation>
    </message>
    <message>
        <source>保存支持信息包</source>
        <translation>保存支持信息包</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
</context>
<context>
    <name>mzc::FleetWriteDialog</name>
    <message>
        <source>批量写频</source>
        <translation>批量写频</translation>
    </message>
    <message>
        <source>逐台写入所选端口（每按一次回车写一台）</source>
        <translation>逐台写入所选端口（每按一次回车写一台）</translation>
    </message>
    <message>
        <source>同时写入所有勾选的端口</source>
        <translation>同时写入所有勾选的端口</translation>
    </message>
    <message>
        <source>其他端口：</source>
        <translation>其他端口：</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>写入后读回校验</source>
        <translation>写入后读回校验</translation>
    </message>
    <message>
        <source>结果：</source>
        <translation>结果：</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>写频</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>虚拟对讲机 (sim)</source>
        <translation>虚拟对讲机 (sim)</translation>
    </message>
    <message>
        <source>请先勾选要写频的端口。</source>
        <translation>请先勾选要写频的端口。</translation>
    </message>
    <message>
        <source>成功：%1 台    失败：%2 台</source>
        <translation>成功：%1 台    失败：%2 台</translation>
    </message>
    <message>
        <source>    正在写频：%1 台</source>
        <translation>    正在写频：%1 台</translation>
    </message>
    <message>
        <source>所选端口</source>
        <translation>所选端口</translation>
    </message>
    <message>
        <source>端口列表</source>
        <translation>端口列表</translation>
    </message>
    <message>
        <source>勾选的端口依次写入</source>
        <translation>勾选的端口依次写入</translation>
    </message>
    <message>
        <source>写入结果</source>
        <translation>写入结果</translation>
    </message>
</context>
<context>
    <name>mzc::FrequencyEntry</name>
    <message>
        <source>超出频段范围 %1-%2MHz（含 %1MHz，不含 %2MHz），请更正频率</source>
        <translation>超出频段范围 %1-%2MHz（含 %1MHz，不含 %2MHz），请更正频率</translation>
    </message>
</context>
<context>
    <name>mzc::FunctionPanel</name>
    <message>
        <source>频段</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>语言通知</source>
        <translation>语言通知</translation>
    </message>
    <message>
        <source>发射超时</source>
        <translation>发射超时</translation>
    </message>
    <message>
        <source>发射超时预警</source>
        <translation>发射超时预警</translation>
    </message>
    <message>
        <source>静噪等级</source>
        <translation>静噪等级</translation>
    </message>
    <message>
        <source>省电</source>
        <translation>省电</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>关</source>
        <translation>关</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>禁止</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>使能</translation>
    </message>
</context>
<context>
    <name>mzc::KeySettingsDialog</name>
    <message>
        <source>键设定</source>
        <translation>键设定</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>自动拨号</source>
        <translation>自动拨号</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>按键锁定</source>
        <translation>按键锁定</translation>
    </message>
    <message>
        <source>按键锁定及备份</source>
        <translation>按键锁定及备份</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>监听</translation>
    </message>
    <message>
        <source>监听瞬时</source>
        <translation>监听瞬时</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>扫描+暂时删除</source>
        <translation>扫描+暂时删除</translation>
    </message>
    <message>
        <source>照明灯开关</source>
        <translation>照明灯开关</translation>
    </message>
    <message>
        <source>取消静噪</source>
        <translation>取消静噪</translation>
    </message>
    <message>
        <source>瞬时取消静噪</source>
        <translation>瞬时取消静噪</translation>
    </message>
    <message>
        <source>暂时删除</source>
        <translation>暂时删除</translation>
    </message>
</context>
<context>
    <name>mzc::LinkTexts</name>
    <message>
        <source>通信端口未打开，请先选择菜单“通信端口”打开其串口！</source>
        <translation>通信端口未打开，请先选择菜单“通信端口”打开其串口！</translation>
    </message>
    <message>
        <source>正在通信,请稍后……</source>
        <translation>正在通信,请稍后……</translation>
    </message>
    <message>
        <source>读频成功！</source>
        <translation>读频成功！</translation>
    </message>
    <message>
        <source>写频成功！</source>
        <translation>写频成功！</translation>
    </message>
    <message>
        <source>频段不符，是否继续？</source>
        <translation>频段不符，是否继续？</translation>
    </message>
    <message>
        <source>通信出错，请检查对讲机型号、故障、连线及计算机串口的选择！</source>
        <translation>通信出错，请检查对讲机型号、故障、连线及计算机串口的选择！</translation>
    </message>
    <message>
        <source>已取消传输，对讲机中的数据未改变。</source>
        <translation>已取消传输，对讲机中的数据未改变。</translation>
    </message>
    <message>
        <source>已取消写频：对讲机中只有部分新数据，请重新写频！</source>
        <translation>已取消写频：对讲机中只有部分新数据，请重新写频！</translation>
    </message>
    <message>
        <source>通信中断：串口%1的设备已断开（串口线已拔出？）。请检查连线，重新选择串口后再试。</source>
        <translation>通信中断：串口%1的设备已断开（串口线已拔出？）。请检查连线，重新选择串口后再试。</translation>
    </message>
    <message>
        <source>写频成功，校验无误！</source>
        <translation>写频成功，校验无误！</translation>
    </message>
    <message>
        <source>已在写频后取消传输：对讲机中已是完整的新数据，但未经校验。请读频核对。</source>
        <translation>已在写频后取消传输：对讲机中已是完整的新数据，但未经校验。请读频核对。</translation>
    </message>
    <message>
        <source>写频后对讲机无应答，无法校验。请检查对讲机后重新读频核对。</source>
        <translation>写频后对讲机无应答，无法校验。请检查对讲机后重新读频核对。</translation>
    </message>
    <message>
        <source>写频已完成，对讲机中已是完整的新数据；但校验时通信中断：串口%1的设备已断开（串口线已拔出？），未能校验。请检查连线，重新选择串口后读频核对。</source>
        <translation>写频已完成，对讲机中已是完整的新数据；但校验时通信中断：串口%1的设备已断开（串口线已拔出？），未能校验。请检查连线，重新选择串口后读频核对。</translation>
    </message>
    <message>
        <source>写频已完成，对讲机中已是完整的新数据；但校验读频时对讲机无应答，未能校验。请检查对讲机及连线后重新读频核对。</source>
        <translation>写频已完成，对讲机中已是完整的新数据；但校验读频时对讲机无应答，未能校验。请检查对讲机及连线后重新读频核对。</translation>
    </message>
    <message>
        <source>校验失败：对讲机中有%1处与写入的数据不同，请重新写频。</source>
        <translation>校验失败：对讲机中有%1处与写入的数据不同，请重新写频。</translation>
    </message>
    <message>
        <source>%1：写入 %2，对讲机中为 %3</source>
        <translation>%1：写入 %2，对讲机中为 %3</translation>
    </message>
    <message>
        <source>地址 %1：写入 %2，对讲机中为 %3</source>
        <translation>地址 %1：写入 %2，对讲机中为 %3</translation>
    </message>
    <message>
        <source>未写频：端口%1和%2是同一个设备，同一台对讲机不能同时写两次。请只选其中一个端口。</source>
        <translation>未写频：端口%1和%2是同一个设备，同一台对讲机不能同时写两次。请只选其中一个端口。</translation>
    </message>
    <message>
        <source>
另有%1个频率</source>
        <translation>
另有%1个频率</translation>
    </message>
    <message>
        <source>未写频：对讲机的频段为%1，以下频率超出该频段：
%2
请改正这些频率（或换用该频段的对讲机）后再写频。</source>
        <translation>未写频：对讲机的频段为%1，以下频率超出该频段：
%2
请改正这些频率（或换用该频段的对讲机）后再写频。</translation>
    </message>
    <message>
        <source>未写频：频率超出对讲机的频段</source>
        <translation>未写频：频率超出对讲机的频段</translation>
    </message>
    <message>
        <source>信道%1：接收 %2</source>
        <translation>信道%1：接收 %2</translation>
    </message>
    <message>
        <source>信道%1：发射 %2</source>
        <translation>信道%1：发射 %2</translation>
    </message>
    <message>
        <source>测试频率%1：接收 %2</source>
        <translation>测试频率%1：接收 %2</translation>
    </message>
    <message>
        <source>测试频率%1：发射 %2</source>
        <translation>测试频率%1：发射 %2</translation>
    </message>
    <message>
        <source>……另有 %1 处不同</source>
        <translation>……另有 %1 处不同</translation>
    </message>
</context>
<context>
    <name>mzc::LocalMessageBox</name>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>mzc::LogDatabase</name>
    <message>
        <source>没有给出编程记录数据库。请给出 SQLite 文件或 postgresql://用户@主机/数据库。</source>
        <translation>没有给出编程记录数据库。请给出 SQLite 文件或 postgresql://用户@主机/数据库。</translation>
    </message>
    <message>
        <source>编程记录数据库的地址太长。请给出较短的地址。</source>
        <translation>编程记录数据库的地址太长。请给出较短的地址。</translation>
    </message>
    <message>
        <source>编程记录数据库“%1”的类型未知。请给出 SQLite 文件或 postgresql://用户@主机/数据库。</source>
        <translation>编程记录数据库“%1”的类型未知。请给出 SQLite 文件或 postgresql://用户@主机/数据库。</translation>
    </message>
    <message>
        <source>PostgreSQL 地址“%1”无效：%2。请按 postgresql://用户:密码@主机:端口/数据库 的格式给出。</source>
        <translation>PostgreSQL 地址“%1”无效：%2。请按 postgresql://用户:密码@主机:端口/数据库 的格式给出。</translation>
    </message>
    <message>
        <source>PostgreSQL 地址“%1”没有给出数据库名。请在主机后加上 /数据库。</source>
        <translation>PostgreSQL 地址“%1”没有给出数据库名。请在主机后加上 /数据库。</translation>
    </message>
    <message>
        <source>PostgreSQL 地址“%1”的端口无效。请给出 1 到 65535 之间的端口。</source>
        <translation>PostgreSQL 地址“%1”的端口无效。请给出 1 到 65535 之间的端口。</translation>
    </message>
</context>
<context>
    <name>mzc::LogDatabaseDialog</name>
    <message>
        <source>编程日志数据库</source>
        <translation>编程日志数据库</translation>
    </message>
    <message>
        <source>每次读频、写频都会记入编程日志。填写 SQLite 文件的路径，或几台电脑共用的 PostgreSQL 地址（postgresql://用户:密码@主机:端口/数据库）；留空则使用默认日志文件。</source>
        <translation>每次读频、写频都会记入编程日志。填写 SQLite 文件的路径，或几台电脑共用的 PostgreSQL 地址（postgresql://用户:密码@主机:端口/数据库）；留空则使用默认日志文件。</translation>
    </message>
    <message>
        <source>日志(&amp;L)：</source>
        <translation>日志(&amp;L)：</translation>
    </message>
    <message>
        <source>选择文件(&amp;F)…</source>
        <translation>选择文件(&amp;F)…</translation>
    </message>
    <message>
        <source>测试(&amp;T)</source>
        <translation>测试(&amp;T)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>编程日志文件</source>
        <translation>编程日志文件</translation>
    </message>
    <message>
        <source>SQLite 日志 (*.sqlite *.db);;所有文件 (*)</source>
        <translation>SQLite 日志 (*.sqlite *.db);;所有文件 (*)</translation>
    </message>
    <message>
        <source>编程日志可以使用：%1</source>
        <translation>编程日志可以使用：%1</translation>
    </message>
    <message>
        <source>无法保存日志设置：%1
请检查配置文件夹是否可写。</source>
        <translation>无法保存日志设置：%1
请检查配置文件夹是否可写。</translation>
    </message>
    <message>
        <source>不能使用这个编程日志，设置未改变：
%1
请更正日志的位置后按“测试”确认，或按“取消”继续使用原来的日志（%2）。</source>
        <translation>不能使用这个编程日志，设置未改变：
%1
请更正日志的位置后按“测试”确认，或按“取消”继续使用原来的日志（%2）。</translation>
    </message>
</context>
<context>
    <name>mzc::MainWindow</name>
    <message>
        <source>本软件版权归明泽通信所有  www.example.com/mz-c216</source>
        <translation>本软件版权归明泽通信所有  www.example.com/mz-c216</translation>
    </message>
    <message>
        <source>MZ-C216 对讲机编程软件 V{version}</source>
        <translation>MZ-C216 对讲机编程软件 V{version}</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>最近打开的文件</source>
        <translation>最近打开的文件</translation>
    </message>
    <message>
        <source>清除列表</source>
        <translation>清除列表</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>另存为(&amp;A)…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>备份(&amp;B)…</source>
        <translation>备份(&amp;B)…</translation>
    </message>
    <message>
        <source>导入信道(&amp;I)…</source>
        <translation>导入信道(&amp;I)…</translation>
    </message>
    <message>
        <source>导出信道(&amp;E)…</source>
        <translation>导出信道(&amp;E)…</translation>
    </message>
    <message>
        <source>打印(&amp;P)…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>导出为 PDF(&amp;D)…</source>
        <translation>导出为 PDF(&amp;D)…</translation>
    </message>
    <message>
        <source>打印全部信道（含空信道）</source>
        <translation>打印全部信道（含空信道）</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>清空信道</source>
        <translation>清空信道</translation>
    </message>
    <message>
        <source>插入信道</source>
        <translation>插入信道</translation>
    </message>
    <message>
        <source>删除信道</source>
        <translation>删除信道</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>编程(&amp;P)</source>
        <translation>编程(&amp;P)</translation>
    </message>
    <message>
        <source>读频(&amp;R)</source>
        <translation>读频(&amp;R)</translation>
    </message>
    <message>
        <source>写频(&amp;W)</source>
        <translation>写频(&amp;W)</translation>
    </message>
    <message>
        <source>写频并校验(&amp;V)</source>
        <translation>写频并校验(&amp;V)</translation>
    </message>
    <message>
        <source>批量写频(&amp;M)…</source>
        <translation>批量写频(&amp;M)…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>可选功能</source>
        <translation>可选功能</translation>
    </message>
    <message>
        <source>键设定</source>
        <translation>键设定</translation>
    </message>
    <message>
        <source>嵌入信息</source>
        <translation>嵌入信息</translation>
    </message>
    <message>
        <source>调试(&amp;D)</source>
        <translation>调试(&amp;D)</translation>
    </message>
    <message>
        <source>测试频率</source>
        <translation>测试频率</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>锁定(&amp;L)</source>
        <translation>锁定(&amp;L)</translation>
    </message>
    <message>
        <source>通信端口(&amp;V)</source>
        <translation>通信端口(&amp;V)</translation>
    </message>
    <message>
        <source>语言选择(&amp;L)</source>
        <translation>语言选择(&amp;L)</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>English (英文)</source>
        <translation>English (英文)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>帮助主题  F1</source>
        <translation>帮助主题  F1</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>写频</translation>
    </message>
    <message>
        <source>机型选择</source>
        <translation>机型选择</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <source>正在与对讲机通信。请等传输结束（或按 Esc 取消）后再打开备份。</source>
        <translation>正在与对讲机通信。请等传输结束（或按 Esc 取消）后再打开备份。</translation>
    </message>
    <message>
        <source>编辑已锁定：请先在“设置”菜单中解除锁定，再导入信道。</source>
        <translation>编辑已锁定：请先在“设置”菜单中解除锁定，再导入信道。</translation>
    </message>
    <message>
        <source>&amp;PMR446（446 MHz，16 个信道）</source>
        <translation>&amp;PMR446（446 MHz，16 个信道）</translation>
    </message>
    <message>
        <source>&amp;FRS（462/467 MHz，16 个信道）</source>
        <translation>&amp;FRS（462/467 MHz，16 个信道）</translation>
    </message>
    <message>
        <source>从信道组新建(&amp;T)</source>
        <translation>从信道组新建(&amp;T)</translation>
    </message>
    <message>
        <source>视图(&amp;I)</source>
        <translation>视图(&amp;I)</translation>
    </message>
    <message>
        <source>计划检查(&amp;C)</source>
        <translation>计划检查(&amp;C)</translation>
    </message>
    <message>
        <source>编程日志(&amp;L)…</source>
        <translation>编程日志(&amp;L)…</translation>
    </message>
    <message>
        <source>编程工作台(&amp;B)…</source>
        <translation>编程工作台(&amp;B)…</translation>
    </message>
    <message>
        <source>更新信道(&amp;U)…</source>
        <translation>更新信道(&amp;U)…</translation>
    </message>
    <message>
        <source>与对讲机比较(&amp;C)</source>
        <translation>与对讲机比较(&amp;C)</translation>
    </message>
    <message>
        <source>编程日志数据库(&amp;G)…</source>
        <translation>编程日志数据库(&amp;G)…</translation>
    </message>
    <message>
        <source>保存支持信息包…</source>
        <translation>保存支持信息包…</translation>
    </message>
    <message>
        <source>诊断连接…</source>
        <translation>诊断连接…</translation>
    </message>
    <message>
        <source>读写进度</source>
        <translation>读写进度</translation>
    </message>
    <message>
        <source>桌面外观(&amp;D)</source>
        <translation>桌面外观(&amp;D)</translation>
    </message>
    <message>
        <source>浅色外观(&amp;L)</source>
        <translation>浅色外观(&amp;L)</translation>
    </message>
    <message>
        <source>深色外观(&amp;K)</source>
        <translation>深色外观(&amp;K)</translation>
    </message>
    <message>
        <source>没有选择通信端口。请在“通信端口”菜单中选择连接对讲机的端口，再次编程此单元。</source>
        <translation>没有选择通信端口。请在“通信端口”菜单中选择连接对讲机的端口，再次编程此单元。</translation>
    </message>
    <message>
        <source>这条记录的单元</source>
        <translation>这条记录的单元</translation>
    </message>
    <message>
        <source>单元 %1</source>
        <translation>单元 %1</translation>
    </message>
    <message>
        <source>ID 码 %1</source>
        <translation>ID 码 %1</translation>
    </message>
    <message>
        <source>信息行 1 “%1”</source>
        <translation>信息行 1 “%1”</translation>
    </message>
    <message>
        <source>把%1写入端口 %2 上的对讲机吗？
工程文件：%3
客户：%4&#x3000;任务：%5</source>
        <translation>把%1写入端口 %2 上的对讲机吗？
工程文件：%3
客户：%4&#x3000;任务：%5</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
    <message>
        <source>注意：这个工程文件在 %1 为此单元编程之后已被修改，对讲机将得到它现在的内容。</source>
        <translation>注意：这个工程文件在 %1 为此单元编程之后已被修改，对讲机将得到它现在的内容。</translation>
    </message>
</context>
<context>
    <name>mzc::OptionalFunctionsDialog</name>
    <message>
        <source>可选功能</source>
        <translation>可选功能</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>取消操作</source>
        <translation>取消操作</translation>
    </message>
    <message>
        <source>接收时禁止VOX</source>
        <translation>接收时禁止VOX</translation>
    </message>
    <message>
        <source>VOX功能</source>
        <translation>VOX功能</translation>
    </message>
    <message>
        <source>VOX增益电平</source>
        <translation>VOX增益电平</translation>
    </message>
    <message>
        <source>VOX延迟时间</source>
        <translation>VOX延迟时间</translation>
    </message>
    <message>
        <source>VOX可进行音调</source>
        <translation>VOX可进行音调</translation>
    </message>
    <message>
        <source>PTT ID</source>
        <translation>PTT ID</translation>
    </message>
    <message>
        <source>开机提示音</source>
        <translation>开机提示音</translation>
    </message>
    <message>
        <source>优先</source>
        <translation>优先</translation>
    </message>
    <message>
        <source>优先信道</source>
        <translation>优先信道</translation>
    </message>
    <message>
        <source>回扫时间A</source>
        <translation>回扫时间A</translation>
    </message>
    <message>
        <source>回扫时间B</source>
        <translation>回扫时间B</translation>
    </message>
    <message>
        <source>返回信道</source>
        <translation>返回信道</translation>
    </message>
    <message>
        <source>扫描接收恢复延时时间(秒)</source>
        <translation>扫描接收恢复延时时间(秒)</translation>
    </message>
    <message>
        <source>扫描发射恢复延时时间(秒)</source>
        <translation>扫描发射恢复延时时间(秒)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>发射开始</source>
        <translation>发射开始</translation>
    </message>
    <message>
        <source>发射结束</source>
        <translation>发射结束</translation>
    </message>
    <message>
        <source>两者</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>禁止</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>选定</source>
        <translation>选定</translation>
    </message>
    <message>
        <source>空</source>
        <translation>空</translation>
    </message>
    <message>
        <source>选定+当前</source>
        <translation>选定+当前</translation>
    </message>
    <message>
        <source>优先+当前</source>
        <translation>优先+当前</translation>
    </message>
    <message>
        <source>0.3 秒</source>
        <translation>0.3 秒</translation>
    </message>
    <message>
        <source>0.5 秒</source>
        <translation>0.5 秒</translation>
    </message>
    <message>
        <source>1 秒</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>1.5 秒</source>
        <translation>1.5 秒</translation>
    </message>
    <message>
        <source>2 秒</source>
        <translation>2 秒</translation>
    </message>
    <message>
        <source>3 秒</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>发射开始(16位)</source>
        <translation>发射开始(16位)</translation>
    </message>
    <message>
        <source>发射结束(16位)</source>
        <translation>发射结束(16位)</translation>
    </message>
    <message>
        <source>ID码</source>
        <translation>ID码</translation>
    </message>
    <message>
        <source>DTMF 速率</source>
        <translation>DTMF 速率</translation>
    </message>
    <message>
        <source>首位数码时间</source>
        <translation>首位数码时间</translation>
    </message>
    <message>
        <source>首位数码延迟</source>
        <translation>首位数码延迟</translation>
    </message>
    <message>
        <source>*和#音</source>
        <translation>*和#音</translation>
    </message>
    <message>
        <source>D键设定</source>
        <translation>D键设定</translation>
    </message>
    <message>
        <source>DTMF 侧音</source>
        <translation>DTMF 侧音</translation>
    </message>
    <message>
        <source>组呼码</source>
        <translation>组呼码</translation>
    </message>
    <message>
        <source>自动复位定时器</source>
        <translation>自动复位定时器</translation>
    </message>
    <message>
        <source>6 位/秒</source>
        <translation>6 位/秒</translation>
    </message>
    <message>
        <source>8 位/秒</source>
        <translation>8 位/秒</translation>
    </message>
    <message>
        <source>10 位/秒</source>
        <translation>10 位/秒</translation>
    </message>
    <message>
        <source>15 位/秒</source>
        <translation>15 位/秒</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>100 毫秒</source>
        <translation>100 毫秒</translation>
    </message>
    <message>
        <source>500 毫秒</source>
        <translation>500 毫秒</translation>
    </message>
    <message>
        <source>1000 毫秒</source>
        <translation>1000 毫秒</translation>
    </message>
    <message>
        <source>D码</source>
        <translation>D码</translation>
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
        <translation>编号</translation>
    </message>
    <message>
        <source>自动拨号存储器</source>
        <translation>自动拨号存储器</translation>
    </message>
    <message>
        <source>自动拨号存储</source>
        <translation>自动拨号存储</translation>
    </message>
    <message>
        <source>每行一个存储：编号和号码</source>
        <translation>每行一个存储：编号和号码</translation>
    </message>
    <message>
        <source>秒，0 至 300</source>
        <translation>秒，0 至 300</translation>
    </message>
</context>
<context>
    <name>mzc::PlanCheck</name>
    <message>
        <source>信道 %1 的频率超出频段范围，不能写频。</source>
        <translation>信道 %1 的频率超出频段范围，不能写频。</translation>
    </message>
    <message>
        <source>测试频率 %1 超出频段范围，不能写频。</source>
        <translation>测试频率 %1 超出频段范围，不能写频。</translation>
    </message>
    <message>
        <source>信道 %1 的接收频率相同，但接收亚音频不同。</source>
        <translation>信道 %1 的接收频率相同，但接收亚音频不同。</translation>
    </message>
    <message>
        <source>中继信道 %1 发射时带亚音频，接收时却不带。</source>
        <translation>中继信道 %1 发射时带亚音频，接收时却不带。</translation>
    </message>
    <message>
        <source>扫描的优先信道 %1 是空信道。</source>
        <translation>扫描的优先信道 %1 是空信道。</translation>
    </message>
    <message>
        <source>信道 %1 完全相同。</source>
        <translation>信道 %1 完全相同。</translation>
    </message>
    <message>
        <source>没有信道加入扫描。</source>
        <translation>没有信道加入扫描。</translation>
    </message>
    <message>
        <source>计划中没有信道。</source>
        <translation>计划中没有信道。</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>计划检查发现错误，不能写频：</source>
        <translation>计划检查发现错误，不能写频：</translation>
    </message>
    <message>
        <source>请先改正这些信道或设置，再写频。</source>
        <translation>请先改正这些信道或设置，再写频。</translation>
    </message>
    <message>
        <source>计划检查发现警告：</source>
        <translation>计划检查发现警告：</translation>
    </message>
    <message>
        <source>仍然写频吗？</source>
        <translation>仍然写频吗？</translation>
    </message>
    <message>
        <source>信道 %1 的频率均超出频段范围，不能写频。</source>
        <translation>信道 %1 的频率均超出频段范围，不能写频。</translation>
    </message>
    <message>
        <source>测试频率 %1 均超出频段范围，不能写频。</source>
        <translation>测试频率 %1 均超出频段范围，不能写频。</translation>
    </message>
    <message>
        <source>中继信道 %1 发射时都带亚音频，接收时却都不带。</source>
        <translation>中继信道 %1 发射时都带亚音频，接收时却都不带。</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source> 和 </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>计划检查没有发现问题。</source>
        <translation>计划检查没有发现问题。</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>mzc::PlanCommands</name>
    <message>
        <source>打印预览 - 信道计划</source>
        <translation>打印预览 - 信道计划</translation>
    </message>
    <message>
        <source>打印失败：请检查打印机后重试。</source>
        <translation>打印失败：请检查打印机后重试。</translation>
    </message>
</context>
<context>
    <name>mzc::PortMenu</name>
    <message>
        <source>串口设备（例如 /dev/ttyUSB0 或 /dev/pts/3）：</source>
        <translation>串口设备（例如 /dev/ttyUSB0 或 /dev/pts/3）：</translation>
    </message>
    <message>
        <source>虚拟对讲机 (sim)</source>
        <translation>虚拟对讲机 (sim)</translation>
    </message>
    <message>
        <source>其他端口…</source>
        <translation>其他端口…</translation>
    </message>
</context>
<context>
    <name>mzc::PortTexts</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>找不到串行端口%1：该设备不存在（串口线已拔出或设备已关闭）。请检查连线后重新选择，或在菜单“通信端口”中选择其它串口。</source>
        <translation>找不到串行端口%1：该设备不存在（串口线已拔出或设备已关闭）。请检查连线后重新选择，或在菜单“通信端口”中选择其它串口。</translation>
    </message>
    <message>
        <source>串行端口%1已被其它程序使用，请选择其它串口或关掉其程序。</source>
        <translation>串行端口%1已被其它程序使用，请选择其它串口或关掉其程序。</translation>
    </message>
    <message>
        <source>串行端口%1已被其它程序（%2）使用，请选择其它串口或关掉其程序。</source>
        <translation>串行端口%1已被其它程序（%2）使用，请选择其它串口或关掉其程序。</translation>
    </message>
    <message>
        <source>没有权限打开串行端口%1。该设备属于用户组“%2”，请把您的用户加入该组（例如：sudo usermod -aG %2 $USER），然后重新登录。</source>
        <translation>没有权限打开串行端口%1。该设备属于用户组“%2”，请把您的用户加入该组（例如：sudo usermod -aG %2 $USER），然后重新登录。</translation>
    </message>
    <message>
        <source>用户“%1”</source>
        <translation>用户“%1”</translation>
    </message>
    <message>
        <source>用户“%1”（用户组“%2”）</source>
        <translation>用户“%1”（用户组“%2”）</translation>
    </message>
    <message>
        <source>没有权限打开串行端口%1。该设备属于%2，您的用户不能读写它。请向系统管理员申请该设备的读写权限。</source>
        <translation>没有权限打开串行端口%1。该设备属于%2，您的用户不能读写它。请向系统管理员申请该设备的读写权限。</translation>
    </message>
    <message>
        <source>没有权限打开串行端口%1，请向系统管理员申请该设备的读写权限。</source>
        <translation>没有权限打开串行端口%1，请向系统管理员申请该设备的读写权限。</translation>
    </message>
    <message>
        <source>无法打开串行端口%1。请检查连线，或选择其它串口。</source>
        <translation>无法打开串行端口%1。请检查连线，或选择其它串口。</translation>
    </message>
    <message>
        <source>无法打开串行端口%1：%2。请检查连线，或选择其它串口。</source>
        <translation>无法打开串行端口%1：%2。请检查连线，或选择其它串口。</translation>
    </message>
    <message>
        <source>上次使用的串行端口%1不存在，请在菜单“通信端口”中选择串口。</source>
        <translation>上次使用的串行端口%1不存在，请在菜单“通信端口”中选择串口。</translation>
    </message>
</context>
<context>
    <name>mzc::PowerCalibrationDialog</name>
    <message>
        <source>调试</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>发射高功率</source>
        <translation>发射高功率</translation>
    </message>
    <message>
        <source>发射低功率</source>
        <translation>发射低功率</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>mzc::ProgrammingLog</name>
    <message>
        <source>编程记录（%1）%2。请检查数据库后重试。</source>
        <translation>编程记录（%1）%2。请检查数据库后重试。</translation>
    </message>
    <message>
        <source>无法打开编程记录：缺少 Qt 的 %1 数据库驱动。请安装 %2 软件包。</source>
        <translation>无法打开编程记录：缺少 Qt 的 %1 数据库驱动。请安装 %2 软件包。</translation>
    </message>
    <message>
        <source>无法打开编程记录“%1”：它不是普通文件。请给出一个文件。</source>
        <translation>无法打开编程记录“%1”：它不是普通文件。请给出一个文件。</translation>
    </message>
    <message>
        <source>无法打开编程记录“%1”：无法建立文件夹。请检查文件夹的权限。</source>
        <translation>无法打开编程记录“%1”：无法建立文件夹。请检查文件夹的权限。</translation>
    </message>
    <message>
        <source>编程记录（%1）由较新版本的程序写成（表格版本 %2，本程序认识到 %3），未作改动。请使用较新版本的程序。</source>
        <translation>编程记录（%1）由较新版本的程序写成（表格版本 %2，本程序认识到 %3），未作改动。请使用较新版本的程序。</translation>
    </message>
    <message>
        <source>数据库驱动的消息：%1</source>
        <translation>数据库驱动的消息：%1</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>无法设置</source>
        <translation>无法设置</translation>
    </message>
    <message>
        <source>无法开始事务</source>
        <translation>无法开始事务</translation>
    </message>
    <message>
        <source>无法准备表格</source>
        <translation>无法准备表格</translation>
    </message>
    <message>
        <source>无法写入</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>无法读取</translation>
    </message>
</context>
<context>
    <name>mzc::ProgrammingLogDialog</name>
    <message>
        <source>时间</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>单元</source>
        <translation>单元</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>任务</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>校验结果</source>
        <translation>校验结果</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>工程文件</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>写频</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>编程工作台</source>
        <translation>编程工作台</translation>
    </message>
    <message>
        <source>更新信道</source>
        <translation>更新信道</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>未写入</source>
        <translation>未写入</translation>
    </message>
    <message>
        <source>一致</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>不一致</source>
        <translation>不一致</translation>
    </message>
    <message>
        <source>编程日志</source>
        <translation>编程日志</translation>
    </message>
    <message>
        <source>客户(&amp;C)：</source>
        <translation>客户(&amp;C)：</translation>
    </message>
    <message>
        <source>单元(&amp;U)：</source>
        <translation>单元(&amp;U)：</translation>
    </message>
    <message>
        <source>从(&amp;F)</source>
        <translation>从(&amp;F)</translation>
    </message>
    <message>
        <source>到(&amp;T)</source>
        <translation>到(&amp;T)</translation>
    </message>
    <message>
        <source>结果(&amp;R)：</source>
        <translation>结果(&amp;R)：</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>日志数据库(&amp;D)…</source>
        <translation>日志数据库(&amp;D)…</translation>
    </message>
    <message>
        <source>导出 CSV(&amp;E)…</source>
        <translation>导出 CSV(&amp;E)…</translation>
    </message>
    <message>
        <source>再次编程此单元(&amp;P)</source>
        <translation>再次编程此单元(&amp;P)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>请用“日志数据库…”选择可用的日志。</source>
        <translation>请用“日志数据库…”选择可用的日志。</translation>
    </message>
    <message>
        <source>日志：%1    共 %2 条记录</source>
        <translation>日志：%1    共 %2 条记录</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>起始日期</source>
        <translation>起始日期</translation>
    </message>
    <message>
        <source>截止日期</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>编程记录</source>
        <translation>编程记录</translation>
    </message>
    <message>
        <source>任务(&amp;J)：</source>
        <translation>任务(&amp;J)：</translation>
    </message>
</context>
<context>
    <name>mzc::ProjectCommands</name>
    <message>
        <source>未命名</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>所有信道的数据将被清除！</source>
        <translation>所有信道的数据将被清除！</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>信道或设置已修改，是否保存？</source>
        <translation>信道或设置已修改，是否保存？</translation>
    </message>
    <message>
        <source>文件“%1”已不存在，已从最近文件列表中删除。</source>
        <translation>文件“%1”已不存在，已从最近文件列表中删除。</translation>
    </message>
</context>
<context>
    <name>mzc::ProjectFile</name>
    <message>
        <source>无法打开文件“%1”：%2</source>
        <translation>无法打开文件“%1”：%2</translation>
    </message>
    <message>
        <source>文件“%1”是空的，不是本程序的工程文件，无法打开。</source>
        <translation>文件“%1”是空的，不是本程序的工程文件，无法打开。</translation>
    </message>
    <message>
        <source>文件“%1”不是本程序的工程文件（开头不是 KPL48），无法打开。请选择本程序保存的 .DAT 文件。</source>
        <translation>文件“%1”不是本程序的工程文件（开头不是 KPL48），无法打开。请选择本程序保存的 .DAT 文件。</translation>
    </message>
    <message>
        <source>文件“%1”是本程序的工程文件，但已损坏：它只有 %2 字节，完整的工程文件有 %3 字节（文件被截断）。请打开完整的副本或读频备份。</source>
        <translation>文件“%1”是本程序的工程文件，但已损坏：它只有 %2 字节，完整的工程文件有 %3 字节（文件被截断）。请打开完整的副本或读频备份。</translation>
    </message>
</context>
<context>
    <name>mzc::RadioRecognition</name>
    <message>
        <source>单元 %1</source>
        <translation>单元 %1</translation>
    </message>
    <message>
        <source>客户 %1</source>
        <translation>客户 %1</translation>
    </message>
    <message>
        <source>任务 %1</source>
        <translation>任务 %1</translation>
    </message>
    <message>
        <source>上次编程 %1</source>
        <translation>上次编程 %1</translation>
    </message>
</context>
<context>
    <name>mzc::RadioUpdateDialog</name>
    <message>
        <source>更新信道</source>
        <translation>更新信道</translation>
    </message>
    <message>
        <source>写入后读回校验(&amp;V)</source>
        <translation>写入后读回校验(&amp;V)</translation>
    </message>
    <message>
        <source>更新(&amp;U)</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>对讲机已更新并校验无误。上面列出的各项保持了对讲机原有的值。</source>
        <translation>对讲机已更新并校验无误。上面列出的各项保持了对讲机原有的值。</translation>
    </message>
    <message>
        <source>对讲机已更新。上面列出的各项保持了对讲机原有的值。</source>
        <translation>对讲机已更新。上面列出的各项保持了对讲机原有的值。</translation>
    </message>
    <message>
        <source>读取对讲机失败，未写入任何内容：%1</source>
        <translation>读取对讲机失败，未写入任何内容：%1</translation>
    </message>
    <message>
        <source>已停止，未写入任何内容。</source>
        <translation>已停止，未写入任何内容。</translation>
    </message>
    <message>
        <source>未能保存对讲机的备份，因此未写入任何内容：%1
请检查备份文件夹“%2”是否可写。</source>
        <translation>未能保存对讲机的备份，因此未写入任何内容：%1
请检查备份文件夹“%2”是否可写。</translation>
    </message>
    <message>
        <source>更新失败：%1</source>
        <translation>更新失败：%1</translation>
    </message>
    <message>
        <source>未能记入编程日志：%1</source>
        <translation>未能记入编程日志：%1</translation>
    </message>
    <message>
        <source>没有ID码和嵌入信息</source>
        <translation>没有ID码和嵌入信息</translation>
    </message>
    <message>
        <source>读出 %1 上的对讲机并保存为备份，再把本工程的信道和设置写入这台对讲机，替换其中原有的信道和设置。以下各项属于这台对讲机本身，保持对讲机中原有的值：</source>
        <translation>读出 %1 上的对讲机并保存为备份，再把本工程的信道和设置写入这台对讲机，替换其中原有的信道和设置。以下各项属于这台对讲机本身，保持对讲机中原有的值：</translation>
    </message>
    <message>
        <source>还没有选择对讲机所接的端口：请先在“通信端口”菜单中选择。更新时先读出对讲机并保存为备份，再把本工程的信道和设置写入对讲机。以下各项属于这台对讲机本身，保持对讲机中原有的值：</source>
        <translation>还没有选择对讲机所接的端口：请先在“通信端口”菜单中选择。更新时先读出对讲机并保存为备份，再把本工程的信道和设置写入对讲机。以下各项属于这台对讲机本身，保持对讲机中原有的值：</translation>
    </message>
    <message>
        <source>读出的对讲机：%1</source>
        <translation>读出的对讲机：%1</translation>
    </message>
</context>
<context>
    <name>mzc::RegularFileOpen</name>
    <message>
        <source>它是管道（FIFO），不是普通文件，因此不读取</source>
        <translation>它是管道（FIFO），不是普通文件，因此不读取</translation>
    </message>
    <message>
        <source>它是文件夹，不是普通文件，因此不读取</source>
        <translation>它是文件夹，不是普通文件，因此不读取</translation>
    </message>
    <message>
        <source>它是设备，不是普通文件，因此不读取</source>
        <translation>它是设备，不是普通文件，因此不读取</translation>
    </message>
    <message>
        <source>它是套接字，不是普通文件，因此不读取</source>
        <translation>它是套接字，不是普通文件，因此不读取</translation>
    </message>
    <message>
        <source>这不是普通文件，因此不读取</source>
        <translation>这不是普通文件，因此不读取</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>它是符号链接的循环，不指向任何文件</source>
        <translation>它是符号链接的循环，不指向任何文件</translation>
    </message>
</context>
<context>
    <name>mzc::RememberedCable</name>
    <message>
        <source>“%1”：%2</source>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>以下设置文件不是普通文件，未读取，程序使用默认设置：
%1
请删除这些文件或为其改名；程序关闭时会重新保存设置。</source>
        <translation>以下设置文件不是普通文件，未读取，程序使用默认设置：
%1
请删除这些文件或为其改名；程序关闭时会重新保存设置。</translation>
    </message>
</context>
<context>
    <name>mzc::SaveBeforeWriting</name>
    <message>
        <source>“%1”写入的是保存的工程文件，并以它的名字记入编程日志，但这个工程还没有保存。
请先保存工程（“保存”），或取消。</source>
        <translation>“%1”写入的是保存的工程文件，并以它的名字记入编程日志，但这个工程还没有保存。
请先保存工程（“保存”），或取消。</translation>
    </message>
    <message>
        <source>工程有尚未保存的修改。“%1”写入的是保存的工程文件“%2”，并以它的名字记入编程日志。
请先保存修改（“保存”），或取消。</source>
        <translation>工程有尚未保存的修改。“%1”写入的是保存的工程文件“%2”，并以它的名字记入编程日志。
请先保存修改（“保存”），或取消。</translation>
    </message>
</context>
<context>
    <name>mzc::ScanDelay</name>
    <message>
        <source>%1：只能是 %2 到 %3 秒。请改正后再按“确定”。</source>
        <translation>%1：只能是 %2 到 %3 秒。请改正后再按“确定”。</translation>
    </message>
</context>
<context>
    <name>mzc::ScanPriorityRules</name>
    <message>
        <source>当设定为‘固定’时信道不可为空，请重设！</source>
        <translation>当设定为‘固定’时信道不可为空，请重设！</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>不可选择空信道，请重新选择！</source>
        <translation>不可选择空信道，请重新选择！</translation>
    </message>
    <message>
        <source>信道%1是固定的扫描优先信道，现已为空，且没有其他信道：扫描优先改为“无”。</source>
        <translation>信道%1是固定的扫描优先信道，现已为空，且没有其他信道：扫描优先改为“无”。</translation>
    </message>
    <message>
        <source>信道%1是固定的扫描优先信道，现已为空：优先信道改为信道%2。</source>
        <translation>信道%1是固定的扫描优先信道，现已为空：优先信道改为信道%2。</translation>
    </message>
</context>
<context>
    <name>mzc::SerialPortEntry</name>
    <message>
        <source>序列号 %1</source>
        <translation>序列号 %1</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>串口</translation>
    </message>
</context>
<context>
    <name>mzc::SessionResultText</name>
    <message>
        <source>未写频：对讲机的频段与这些信道的频段不同。</source>
        <translation>未写频：对讲机的频段与这些信道的频段不同。</translation>
    </message>
</context>
<context>
    <name>mzc::SettingLists</name>
    <message>
        <source>%1 秒</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 毫秒</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>%1 级</source>
        <translation>%1 级</translation>
    </message>
</context>
<context>
    <name>mzc::StatusLine</name>
    <message>
        <source>状态行：最近一次读写的结果或提示</source>
        <translation>状态行：最近一次读写的结果或提示</translation>
    </message>
</context>
<context>
    <name>mzc::SupportBundle</name>
    <message>
        <source>没有备份：程序还没有从对讲机读取过数据。</source>
        <translation>没有备份：程序还没有从对讲机读取过数据。</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>读取时间：%1</source>
        <translation>读取时间：%1</translation>
    </message>
    <message>
        <source>无法读取这个备份：%1</source>
        <translation>无法读取这个备份：%1</translation>
    </message>
    <message>
        <source>内容（%1 字节，Base64）：</source>
        <translation>内容（%1 字节，Base64）：</translation>
    </message>
    <message>
        <source>MZ-C216 写频软件支持信息包</source>
        <translation>MZ-C216 写频软件支持信息包</translation>
    </message>
    <message>
        <source>生成时间：%1</source>
        <translation>生成时间：%1</translation>
    </message>
    <message>
        <source>程序</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>系统：%1</source>
        <translation>系统：%1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>内核：%1</translation>
    </message>
    <message>
        <source>Qt 版本：%1</source>
        <translation>Qt 版本：%1</translation>
    </message>
    <message>
        <source>连接诊断（插着的 USB 串口线）</source>
        <translation>连接诊断（插着的 USB 串口线）</translation>
    </message>
    <message>
        <source>连接诊断（端口 %1）</source>
        <translation>连接诊断（端口 %1）</translation>
    </message>
    <message>
        <source>连接诊断（JSON）</source>
        <translation>连接诊断（JSON）</translation>
    </message>
    <message>
        <source>最近一次读写的通信记录</source>
        <translation>最近一次读写的通信记录</translation>
    </message>
    <message>
        <source>没有记录。要记录通信过程：打开“通信端口 → 诊断连接…”，勾选“记录每次读写的通信过程”，再读一次对讲机，然后重新保存支持信息包。</source>
        <translation>没有记录。要记录通信过程：打开“通信端口 → 诊断连接…”，勾选“记录每次读写的通信过程”，再读一次对讲机，然后重新保存支持信息包。</translation>
    </message>
    <message>
        <source>最新的对讲机数据备份</source>
        <translation>最新的对讲机数据备份</translation>
    </message>
    <message>
        <source>连接诊断正在进行。请等它结束后再保存支持信息包。</source>
        <translation>连接诊断正在进行。请等它结束后再保存支持信息包。</translation>
    </message>
    <message>
        <source>插着的 USB 串口线</source>
        <translation>插着的 USB 串口线</translation>
    </message>
    <message>
        <source>端口 %1</source>
        <translation>端口 %1</translation>
    </message>
    <message>
        <source>支持信息包是一个文本文件，供帮助您解决问题的人查看。它包含：
• 本程序的版本和您的操作系统、Qt 的版本；
• 对%1的连接诊断结果（保存前会先诊断，可能要等几秒）；
• 最近一次读写对讲机的通信记录（若已打开记录）；
• 最新一次从对讲机读出的数据备份：其中有对讲机的全部信道和 ID 码等设置。
请只把它发给您信任的人。要继续吗？</source>
        <translation>支持信息包是一个文本文件，供帮助您解决问题的人查看。它包含：
• 本程序的版本和您的操作系统、Qt 的版本；
• 对%1的连接诊断结果（保存前会先诊断，可能要等几秒）；
• 最近一次读写对讲机的通信记录（若已打开记录）；
• 最新一次从对讲机读出的数据备份：其中有对讲机的全部信道和 ID 码等设置。
请只把它发给您信任的人。要继续吗？</translation>
    </message>
    <message>
        <source>正在与对讲机通信。请等传输结束后再保存支持信息包。</source>
        <translation>正在与对讲机通信。请等传输结束后再保存支持信息包。</translation>
    </message>
    <message>
        <source>正在诊断连接，完成后保存支持信息包……</source>
        <translation>正在诊断连接，完成后保存支持信息包……</translation>
    </message>
    <message>
        <source>支持信息包已保存：%1</source>
        <translation>支持信息包已保存：%1</translation>
    </message>
</context>
<context>
    <name>mzc::TestFrequencyDialog</name>
    <message>
        <source>测试频率</source>
        <translation>测试频率</translation>
    </message>
    <message>
        <source>频道</source>
        <translation>频道</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>测试频率表</source>
        <translation>测试频率表</translation>
    </message>
    <message>
        <source>每行一组测试频率：编号、接收频率和发射频率，单位 MHz</source>
        <translation>每行一组测试频率：编号、接收频率和发射频率，单位 MHz</translation>
    </message>
</context>
<context>
    <name>mzc::TextEntry</name>
    <message>
        <source>“%1”</source>
        <comment>one quoted character</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between quoted characters</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>此栏不能输入%1；只能输入 0–9、A–D、* 和 #。</source>
        <comment>one character</comment>
        <translation>此栏不能输入%1；只能输入 0–9、A–D、* 和 #。</translation>
    </message>
    <message>
        <source>此栏不能输入%1；只能输入 0–9、A–D、* 和 #。</source>
        <comment>several characters</comment>
        <translation>此栏不能输入%1；只能输入 0–9、A–D、* 和 #。</translation>
    </message>
    <message>
        <source>此栏不能输入%1；只能输入 0–9 和小数点。</source>
        <comment>one character</comment>
        <translation>此栏不能输入%1；只能输入 0–9 和小数点。</translation>
    </message>
    <message>
        <source>此栏不能输入%1；只能输入 0–9 和小数点。</source>
        <comment>several characters</comment>
        <translation>此栏不能输入%1；只能输入 0–9 和小数点。</translation>
    </message>
    <message>
        <source>%1无法存入对讲机（GBK 编码中没有这个字符），未输入。</source>
        <translation>%1无法存入对讲机（GBK 编码中没有这个字符），未输入。</translation>
    </message>
    <message>
        <source>%1无法存入对讲机（GBK 编码中没有这些字符），未输入。</source>
        <translation>%1无法存入对讲机（GBK 编码中没有这些字符），未输入。</translation>
    </message>
    <message>
        <source>此栏最多 %1 位，加上这次输入将有 %2 位，因此未输入。</source>
        <translation>此栏最多 %1 位，加上这次输入将有 %2 位，因此未输入。</translation>
    </message>
    <message>
        <source>此栏最多 %1 个字符（ddd.ddddd），加上这次输入将有 %2 个，因此未输入。</source>
        <translation>此栏最多 %1 个字符（ddd.ddddd），加上这次输入将有 %2 个，因此未输入。</translation>
    </message>
    <message>
        <source>此栏最多 %1 个字节（一个汉字占 2 个字节），加上这次输入将占 %2 个字节，因此未输入。</source>
        <translation>此栏最多 %1 个字节（一个汉字占 2 个字节），加上这次输入将占 %2 个字节，因此未输入。</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>two sentences of one message</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>mzc::ToneEntry</name>
    <message>
        <source>DCS 代码只有八进制数字 0～7</source>
        <translation>DCS 代码只有八进制数字 0～7</translation>
    </message>
    <message>
        <source>DCS 代码后面要加 N 或 I</source>
        <translation>DCS 代码后面要加 N 或 I</translation>
    </message>
    <message>
        <source>D 后面缺少代码数字</source>
        <translation>D 后面缺少代码数字</translation>
    </message>
    <message>
        <source>CTCSS 亚音频在 %1 到 %2 之间</source>
        <translation>CTCSS 亚音频在 %1 到 %2 之间</translation>
    </message>
    <message>
        <source>它既不是 CTCSS 亚音频，也不是 DCS 代码</source>
        <translation>它既不是 CTCSS 亚音频，也不是 DCS 代码</translation>
    </message>
    <message>
        <source>亚音频“%1”无效：%2。
请输入列表中的 CTCSS 亚音频（如 88.5），或 DCS 代码：D、列表中的八进制代码、N 或 I（如 D023N）。按 Esc 键放弃修改。</source>
        <translation>亚音频“%1”无效：%2。
请输入列表中的 CTCSS 亚音频（如 88.5），或 DCS 代码：D、列表中的八进制代码、N 或 I（如 D023N）。按 Esc 键放弃修改。</translation>
    </message>
</context>
<context>
    <name>mzc::TransferController</name>
    <message>
        <source>……另有%1项</source>
        <translation>……另有%1项</translation>
    </message>
    <message>
        <source>读频成功，但未能保存备份：%1。
请检查备份文件夹“%2”是否可写，或用“另存为”自行保存。</source>
        <translation>读频成功，但未能保存备份：%1。
请检查备份文件夹“%2”是否可写，或用“另存为”自行保存。</translation>
    </message>
</context>
<context>
    <name>mzc::UndoCommands</name>
    <message>
        <source>已撤销：%1</source>
        <translation>已撤销：%1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>已重做：%1</translation>
    </message>
</context>
<context>
    <name>mzc::UnitList</name>
    <message>
        <source>没有单元名称。请在 Unit 列中给出名称。</source>
        <translation>没有单元名称。请在 Unit 列中给出名称。</translation>
    </message>
    <message>
        <source>%1“%2”：%3</source>
        <translation>%1“%2”：%3</translation>
    </message>
    <message>
        <source>单元“%1”已在前面出现。每个单元只能列出一次。</source>
        <translation>单元“%1”已在前面出现。每个单元只能列出一次。</translation>
    </message>
    <message>
        <source>ID 码“%1”已用于前面的单元。每台对讲机需要自己的 ID 码。</source>
        <translation>ID 码“%1”已用于前面的单元。每台对讲机需要自己的 ID 码。</translation>
    </message>
    <message>
        <source>引号没有结束。请补上结束的引号。</source>
        <translation>引号没有结束。请补上结束的引号。</translation>
    </message>
    <message>
        <source>一行多于 %1 个值。请删去多余的值。</source>
        <translation>一行多于 %1 个值。请删去多余的值。</translation>
    </message>
    <message>
        <source>单元数量应在 1 到 %1 之间。</source>
        <translation>单元数量应在 1 到 %1 之间。</translation>
    </message>
    <message>
        <source>ID 码的起始值和步长不能为负数。</source>
        <translation>ID 码的起始值和步长不能为负数。</translation>
    </message>
    <message>
        <source>单元 %1：%2</source>
        <translation>单元 %1：%2</translation>
    </message>
    <message>
        <source>UTF-8（带 BOM）</source>
        <translation>UTF-8（带 BOM）</translation>
    </message>
    <message>
        <source>单元列表“%1”按 %2 编码读取。</source>
        <translation>单元列表“%1”按 %2 编码读取。</translation>
    </message>
    <message>
        <source>单元列表</source>
        <translation>单元列表</translation>
    </message>
    <message>
        <source>单元列表“%1”</source>
        <translation>单元列表“%1”</translation>
    </message>
    <message>
        <source>%1大于 %2 字节，未读取。请把它分成较小的列表。</source>
        <translation>%1大于 %2 字节，未读取。请把它分成较小的列表。</translation>
    </message>
    <message>
        <source>%1是 UTF-16 文本，未读取。请在电子表格程序中把它另存为“CSV UTF-8（逗号分隔）”。</source>
        <translation>%1是 UTF-16 文本，未读取。请在电子表格程序中把它另存为“CSV UTF-8（逗号分隔）”。</translation>
    </message>
    <message>
        <source>%1不是单元列表：它不是文本文件（也许是工程文件）。请选择以 CSV 格式保存的单元列表，第一行为列名：%2。</source>
        <translation>%1不是单元列表：它不是文本文件（也许是工程文件）。请选择以 CSV 格式保存的单元列表，第一行为列名：%2。</translation>
    </message>
    <message>
        <source>%1既不是 UTF-8 文本也不是 GBK 文本，未读取。请在电子表格程序中把它另存为“CSV UTF-8（逗号分隔）”或“CSV（逗号分隔）”。</source>
        <translation>%1既不是 UTF-8 文本也不是 GBK 文本，未读取。请在电子表格程序中把它另存为“CSV UTF-8（逗号分隔）”或“CSV（逗号分隔）”。</translation>
    </message>
    <message>
        <source>%1是空的。第一行应为列名：%2。</source>
        <translation>%1是空的。第一行应为列名：%2。</translation>
    </message>
    <message>
        <source>%1多于 %2 行，未读取。请把它分成较小的列表。</source>
        <translation>%1多于 %2 行，未读取。请把它分成较小的列表。</translation>
    </message>
    <message>
        <source>%1不是单元列表：它没有含 Unit 列的标题行。第一行应为列名：%2。</source>
        <translation>%1不是单元列表：它没有含 Unit 列的标题行。第一行应为列名：%2。</translation>
    </message>
</context>
<context>
    <name>mzc::WindowLog</name>
    <message>
        <source>编程日志不可用，本次及以后的读写不会记入日志（读写本身照常进行）：
%1
请在“编程 → 编程日志数据库…”中选择可用的日志（SQLite 文件或 postgresql:// 地址），并用“测试”按钮确认。</source>
        <translation>编程日志不可用，本次及以后的读写不会记入日志（读写本身照常进行）：
%1
请在“编程 → 编程日志数据库…”中选择可用的日志（SQLite 文件或 postgresql:// 地址），并用“测试”按钮确认。</translation>
    </message>
</context>
</TS>

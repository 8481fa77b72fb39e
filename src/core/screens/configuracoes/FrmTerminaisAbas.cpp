// The pages of the terminal settings: every column with its caption and coded list.
#include "core/screens/configuracoes/FrmTerminais.h"
#include "platform/devices/VizeBalanca.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>

namespace qelt::core {

namespace {

QWidget* PaginaTerminal(QFormLayout*& f) {
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    auto* w = new QWidget;
    f = new QFormLayout(w);
    area->setWidget(w);
    return area;
}

QList<TOpcao> CodigosTerminal(std::initializer_list<std::pair<const char*, const char*>> itens) {
    QList<TOpcao> l;
    for (const auto& [codigo, texto] : itens)
        l.append({QString::fromUtf8(codigo), QString::fromUtf8(texto)});
    return l;
}

// A list stored as the position's number in text.
QList<TOpcao> PosicaoEmTexto(const QStringList& textos) {
    QList<TOpcao> l;
    for (int i = 0; i < textos.size(); ++i)
        l.append({QString::number(i), textos[i]});
    return l;
}

} // namespace

QWidget* TfrmTerminais::abaImpressao() {
    data::TDataSet& t = qryTerminais;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaTerminal(f);
    Linha(f, QStringLiteral("Tipo de Impressora"),
          Vinculos.Lista(t, "TIPOIMPRESSORA", CodigosTerminal({{"1", "Papel A4"}, {"2", "Bobina"}})));
    Linha(f, QStringLiteral("Modelo da Impressora"),
          Vinculos.Lista(t, "MODELO",
                         PeloTexto({"TEXTO", "ELGIN", "EPSON", "BEMATECH", "DARUMA", "VOX", "DIEBOLD",
                                    "EPSONP2", "POSSTAR", "GPRINTER", "JIANG"})));
    Linha(f, QStringLiteral("Caminho impressora térmica"), Vinculos.Lista(t, "PORTA", {}, true));
    Linha(f, QStringLiteral("Caminho da impressora etiqueta"),
          Vinculos.Lista(t, "CAMINHO_COZINHA", {}, true));
    Linha(f, QStringLiteral("Caminho impressora A4"), Vinculos.Lista(t, "CAMINHO_BAR", {}, true));
    return p;
}

QWidget* TfrmTerminais::abaBalancas() {
    data::TDataSet& t = qryTerminais;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaTerminal(f);
    Linha(f, QStringLiteral("Balança"),
          Vinculos.Lista(t, "BALANCA_MARCA", PosicaoEmTexto(devices::NomesModelosBalanca())));
    Linha(f, QStringLiteral("Porta"),
          Vinculos.Lista(t, "BALANCA_PORTA", PeloTexto(devices::PortasBalanca())));
    Linha(f, QStringLiteral("Velocidade"),
          Vinculos.Lista(t, "BALANCA_VELOCIDADE",
                         PeloTexto({"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200",
                                    "38400", "56000", "57600"})));
    Linha(f, QStringLiteral("Data Bits"),
          Vinculos.Lista(t, "BALANCA_DATABITS", PeloTexto({"5", "6", "7", "8"})));
    Linha(f, QStringLiteral("Paridade"),
          Vinculos.Lista(t, "BALANCA_PARIDADE", PorPosicao({"none", "odd", "even", "mark", "space"})));
    Linha(f, QStringLiteral("Stop Bits"),
          Vinculos.Lista(t, "BALANCA_STOPBITS", PorPosicao({"s1", "s1,5", "s2"})));
    Linha(f, QStringLiteral("Handshaking"),
          Vinculos.Lista(t, "BALANCA_HANDSHAKING", PorPosicao({"Nenhum", "XON/XOFF", "RTS/CTS", "DTR/DSR"})));
    return p;
}

QWidget* TfrmTerminais::abaSAT() {
    data::TDataSet& t = qryTerminais;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaTerminal(f);
    Linha(f, QStringLiteral("Tipo"), Vinculos.Lista(t, "TIPO_SAT_DLL", {}));
    Linha(f, QStringLiteral("Caminho da DLL SAT"),
          Vinculos.ComBotao(Vinculos.Edit(t, "CAMINHO_SAT_DLL"), btnDLL));
    connect(btnDLL, &QPushButton::clicked, this, [this] { protegido([this] { EscolheDLLSAT(); }); });
    f->addRow(Vinculos.Check(QStringLiteral("Emulador"), t, "MODELO_SAT_DLL"));
    btnTestarSAT = new QPushButton(QStringLiteral("Testar SAT"));
    connect(btnTestarSAT, &QPushButton::clicked, this, [this] { protegido([this] { TestarSAT(); }); });
    f->addRow(btnTestarSAT);
    return p;
}

QWidget* TfrmTerminais::abaTEF() {
    data::TDataSet& t = qryTerminais;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaTerminal(f);
    Linha(f, QStringLiteral("Gerenciador TEF"),
          Vinculos.Lista(t, "TEF_GERENCIADOR",
                         PorPosicao({"Nenhum ", "TefDial ", "TefDisc", "HiperTef", "CliSiTef", "TefGpu",
                                     "VeSPague", "Banese", "TefAuttar", "GoodCard", "FoxWin", "CliDTEF",
                                     "Petrocard", "CrediShop", "TicketCar", "ConvCard", "Cappta", "PayGo"})));
    Linha(f, QStringLiteral("Arq.Log:"), Vinculos.ComBotao(Vinculos.Edit(t, "TEF_LOG"), btnLogTEF));
    connect(btnLogTEF, &QPushButton::clicked, this, [this] { protegido([this] { AbreLogTEF(); }); });
    const std::pair<const char*, const char*> campos[] = {
        {"Razão Social", "TEF_SOFT_HOUSE"},    {"Registro/Serial POS", "TEF_REGISTRO"},
        {"Nome Aplicação", "TEF_APLICACAO"},   {"Versão", "TEF_VERSAO"},
        {"Nº Estabelecimento", "NUMERO_LOJA"}, {"Troco Máximo", "TEF_TROCO_MAXIMO"},
        {"Máx.Cartões", "TEF_MAX_CARTOES"}};
    for (const auto& [legenda, coluna] : campos)
        Linha(f, QString::fromUtf8(legenda), Vinculos.Edit(t, QLatin1String(coluna)));
    const std::pair<const char*, const char*> marcas[] = {{"Imprimir Via Reduzida", "TEF_VIA_REDUZIDA"},
                                                          {"Multiplos Cartões", "TEF_MULTIPLO_CARTOES"},
                                                          {"Usa POS", "USA_POS"},
                                                          {"Usa TEF", "USA_TEF"}};
    for (const auto& [legenda, coluna] : marcas)
        f->addRow(Vinculos.Check(QString::fromUtf8(legenda), t, QLatin1String(coluna)));
    return p;
}

QWidget* TfrmTerminais::abaPDV() {
    data::TDataSet& t = qryTerminais;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaTerminal(f);
    cbFlag = Vinculos.Lista(t, "FLAG",
                            CodigosTerminal({{"", ""},
                                             {"O", "NFCe - Contingência"},
                                             {"N", "NFCe - Transmitir "},
                                             {"P", "Pedido Não Fiscal"},
                                             {"F", "ECF Fiscal - Finalizar"}}));
    Linha(f, QStringLiteral("Tipo de Operação Padrão"), cbFlag);
    const std::pair<const char*, const char*> marcas[] = {{"Exibe F3 - CONTINGÊNCIA", "EXIBE_F3"},
                                                          {"Exibe F4 - TRANSMITIR ", "EXIBE_F4"},
                                                          {"Exibe F5 - PEDIDO", "EXIBE_F5"},
                                                          {"Exibe F6 - FINALIZAR", "EXIBE_F6"},
                                                          {"Usa Gaveta", "USAGAVETA"},
                                                          {"Usa controle de Caixa", "EH_CAIXA"},
                                                          {"Perguntar se quer Imprimir", "IMPRIME"},
                                                          {"Selecionar vendedor na FPG", "VENDEDOR_FPG"},
                                                          {"Visualizar impressão", "VISUALIZA"},
                                                          {"Ativar PDV 2.0", "PDV_NOVO"},
                                                          {"Exibe - PDV", "PDV"}};
    for (const auto& [legenda, coluna] : marcas)
        f->addRow(Vinculos.Check(QString::fromUtf8(legenda), t, QLatin1String(coluna)));
    ckDelivery = Vinculos.Check(QStringLiteral("Exibe - Delivery"), t, "DELIVERY");
    ckMesas = Vinculos.Check(QStringLiteral("Exibe - Mesas"), t, "RESTAURANTE");
    f->addRow(ckDelivery);
    f->addRow(ckMesas);
    Linha(f, QStringLiteral("Nº Inicial"), Vinculos.Edit(t, "NUMERACAO_INICIAL"));
    f->addRow(Vinculos.Check(QStringLiteral("Usar Nº Inicial"), t, "USAR_NUMERO_INICIAL"));
    Linha(f, QStringLiteral("Nº Vias"), Vinculos.Edit(t, "NVIAS"));
    Linha(f, QStringLiteral("Série"), Vinculos.Edit(t, "SERIE"));
    return p;
}

QWidget* TfrmTerminais::abaECF() {
    data::TDataSet& t = qryTerminais;
    auto* grupo = new QGroupBox(QStringLiteral("Configurações da ECF Fiscal"));
    auto* f = new QFormLayout(grupo);
    Linha(
        f, QStringLiteral("Velocidade"),
        Vinculos.Lista(t, "VELOCIDADE",
                       PeloTexto({"75", "110", "134", "150", "300", "600", "1200", "1800", "2400", "4800",
                                  "7200", "9600", "14400", "19200", "38400", "57600", "115200", "128000"})));
    Linha(f, QStringLiteral("Página Código"), Vinculos.Lista(t, "PAGINA_CODIGO", {}));
    const std::pair<const char*, const char*> campos[] = {{"Colunas", "COLUNAS"},
                                                          {"Largura Bobina", "LARGURA_BOBINA"},
                                                          {"Tamanho Fonte", "TAMANHO_FONTE"},
                                                          {"Marg. Esquerda", "MARGEM_ESQUERDA"},
                                                          {"Marg. Direita", "MARGEM_DIREITA"},
                                                          {"Marg. Inferior", "MARGEM_INFERIOR"},
                                                          {"Marg. Superior", "MARGEM_SUPERIOR"},
                                                          {"Linhas Entre Cupons", "LINHAS_ENTRE_CUPOM"},
                                                          {"Espaço Entre Linhas", "ESPACO_ENTRE_LINHAS"}};
    for (const auto& [legenda, coluna] : campos)
        Linha(f, QString::fromUtf8(legenda), Vinculos.Edit(t, QLatin1String(coluna)));
    auto* logo = new QGroupBox(QStringLiteral("Logo Marca"));
    auto* lf = new QFormLayout(logo);
    const std::pair<const char*, const char*> logos[] = {
        {"KC1", "L1"}, {"KC2", "L2"}, {"Fator X", "L3"}, {"Fator Y", "L4"}};
    for (const auto& [legenda, coluna] : logos)
        Linha(lf, QString::fromUtf8(legenda), Vinculos.Edit(t, QLatin1String(coluna)));
    f->addRow(logo);
    f->addRow(Vinculos.Check(QStringLiteral("Imprimir QrCOde/Logo Lateral"), t, "QRCODE_LATERAL"));
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setWidget(grupo);
    return area;
}

QWidget* TfrmTerminais::abaConfiguracoes() {
    data::TDataSet& t = qryTerminais;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaTerminal(f);
    f->addRow(Vinculos.Check(QStringLiteral("WhatsApp Automático"), t, "WHATSAPP_AUTOMATICO"));
    f->addRow(Vinculos.Check(QStringLiteral("Acesso Remoto"), t, "ACCESS_REMOTE"));
    const std::tuple<const char*, const char*, const char*> programas[] = {
        {"Monitor Contigencias", "MONITOR_CONTING", "CAMINHO_MNTCONT"},
        {"Plenzivo", "PLENZIVO", "CAMINHO_PLENZIVO"},
        {"Backup Automático", "BACKUP_AUTOMATICO", "CAMINHO_BACKUP"}};
    for (const auto& [legenda, marca, caminho] : programas) {
        QPushButton* b = nullptr;
        const QString coluna = QLatin1String(caminho);
        f->addRow(Vinculos.Check(QString::fromUtf8(legenda), t, QLatin1String(marca)),
                  Vinculos.ComBotao(Vinculos.Edit(t, coluna), b));
        b->setObjectName(QStringLiteral("btn") + coluna);
        connect(b, &QPushButton::clicked, this,
                [this, coluna] { protegido([this, coluna] { EscolhePrograma(coluna); }); });
    }
    return p;
}

} // namespace qelt::core

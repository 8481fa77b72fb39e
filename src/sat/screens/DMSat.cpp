/*
 * Builds the SAT data module by hooking one SAT component to an integrator, two extract printers
 * and the callbacks that fetch its secrets. ConfiguraSAT is the entry point before device work: it
 * sets the log paths, loads the settings into cfg_ and the component, then lets the printer setup
 * read cfg_, so that order has to hold. The component may belong to the context and outlive the
 * module, which is why the destructor undoes the constructor's hooks. The payment methods at the
 * end build messages for the validator and turn the integrator's error text into exceptions.
 */
#include "sat/screens/DMSat.h"

#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "dados/SessaoDados.h"
#include "fiscal/sat/VFPe.h"
#include "fiscal/sat/VizeSATMFe_integrador.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUuid>
#include <QXmlStreamReader>

namespace qelt::sat {

// Set by the constructor to the newest module, and cleared by a module's destructor only while it
// still points to that module.
TDMSat* DMSat = nullptr;

namespace {

core::TDados& DadosSat() {
    if (!core::Dados) throw Exception(QStringLiteral("Módulo de dados não iniciado."));
    return *core::Dados;
}

// A secret kept with the settings cipher; one stored before that reads as it stands.
QString DecifraSegredoSat(const QString& armazenado) {
    return core::LeSegredoConfiguracao(armazenado);
}

} // namespace

// proprio_ has to stay declared ahead of VIZeSAT1 in the class, because the reference binds to
// what it holds. With a context proprio_ stays null and the component is borrowed.
TDMSat::TDMSat(QObject* parent, core::TContextoAplicacao* contexto)
    : QObject(parent), proprio_(contexto ? nullptr : std::make_unique<fiscal::sat::TVizeSAT>()),
      VIZeSAT1(contexto ? contexto->InstanciaSAT() : *proprio_) {
    DMSat = this;
    VIZeSAT1.SetIntegrador(&VIZeIntegrador1);
    VIZeSAT1.SetExtrato(&VIZeSATExtratoFortes1);
    VIZeSAT1.SetNomeDLL(QStringLiteral("SAT.DLL"));
    VIZeSAT1.ValidarNumeroSessaoResposta = true;
    VIZeSAT1.NumeroTentativasValidarSessao = 3;
    // Both callbacks capture this, so they must not remain on the component once the module is
    // gone.
    VIZeSAT1.OnGetcodigoDeAtivacao = [this](QByteArray& c) { VIZeSAT1GetcodigoDeAtivacao(c); };
    VIZeSAT1.OnGetsignAC = [this](QByteArray& c) { VIZeSAT1GetsignAC(c); };
    auto& cfg = VIZeSAT1.Config;
    cfg.infCFe_versaoDadosEnt = 0.05;
    cfg.ide_numeroCaixa = 0;
    cfg.ide_tpAmb = fiscal::taHomologacao;
    cfg.emit_cRegTrib = fiscal::RTSimplesNacional;
    cfg.emit_cRegTribISSQN = fiscal::RTISSMicroempresaMunicipal;
    cfg.emit_indRatISSQN = fiscal::irSim;
    cfg.SetEhUTF8(true);
    auto& arq = VIZeSAT1.ConfigArquivos;
    arq.SalvarCFe = arq.SalvarCFeCanc = arq.SalvarEnvio = true;
    arq.SepararPorCNPJ = arq.SepararPorAno = true;
    arq.SetSepararPorMes(true);
    arq.PrefixoArqCFe = QStringLiteral("AD");
    arq.PrefixoArqCFeCanc = QStringLiteral("ADC");
    auto& rede = VIZeSAT1.Rede;
    rede.tipoInter = fiscal::cfe::infETHE;
    rede.seg = fiscal::cfe::segNONE;
    rede.tipoLan = fiscal::cfe::lanIPFIX;
    rede.lanIP = QStringLiteral("192.168.137.2");
    rede.lanMask = QStringLiteral("255.255.255.0");
    rede.lanGW = rede.lanDNS1 = rede.lanDNS2 = QStringLiteral("192.168.137.1");
    rede.proxy = 0;
    rede.proxy_porta = 0;

    // Both extracts point at the same component from the start. ConfiguraImpressoraSAT later only
    // switches which of them the component points back to.
    VIZeSATExtratoESCPOS1.PosPrinter = &VIZePosPrinter1;
    VIZeSATExtratoESCPOS1.VIZeSAT = &VIZeSAT1;
    VIZeSATExtratoFortes1.VIZeSAT = &VIZeSAT1;
    VIZePosPrinter1.PaginaCodigo = posprinter::pc860;
    VIZePosPrinter1.ConfigBarras = posprinter::TConfigBarras{false, 0, 0, 0};
    VIZePosPrinter1.ConfigQRCode = posprinter::TConfigQRCode{2, 4, 0};
    VIZePosPrinter1.LinhasEntreCupons = 0;
    VIZeIntegrador1.SetPastaInput(QStringLiteral("C:\\Integrador\\Input\\"));
    VIZeIntegrador1.SetPastaOutput(QStringLiteral("C:\\Integrador\\Output\\"));
}

// Unhooks whatever refers to this object or its members, since a component owned by the context
// lives on and would otherwise call into freed memory.
TDMSat::~TDMSat() {
    VIZeSAT1.OnGetcodigoDeAtivacao = nullptr;
    VIZeSAT1.OnGetsignAC = nullptr;
    VIZeSAT1.SetExtrato(nullptr);
    VIZeSAT1.SetIntegrador(nullptr);
    if (DMSat == this) DMSat = nullptr;
}

// Works on a copy of the current session. The company falls back to the data module's when the
// session has none, while terminal and till are taken from the data module regardless.
core::TSessao TDMSat::sessao() const {
    core::TDados& d = DadosSat();
    core::TSessao s = core::SessaoAtual();
    if (!s.Empresa) s.Empresa = d.idEmpresa;
    s.Terminal = d.Getcomputer();
    s.Caixa = d.idCaixa;
    return s;
}

// Builds a new service on each call, so a change of company, terminal or till takes effect at the
// next use. Callers should not keep one across such a change.
TServicoSat TDMSat::Servico() const {
    return TServicoSat(sessao(), DecifraSegredoSat);
}

QString TDMSat::GetPastaCFe() {
    // The trailing slash is part of the result: GetPastaLog and the PDF folder append their names
    // straight to it.
    const QString p = os::ProgramFolder() + QStringLiteral("/CFe/");
    QDir().mkpath(p);
    return p;
}

QString TDMSat::GetPastaLog() {
    const QString p = GetPastaCFe() + QStringLiteral("Log/");
    QDir().mkpath(p);
    return p;
}

void TDMSat::ConfiguraLog() {
    const QString pasta = GetPastaLog();
    // The day is part of the name, so 5 March 2024 gives POSPRINTER_20240305.TXT. It is worked out
    // at each configuration, so a program left open past midnight moves to the new name the next
    // time ConfiguraSAT runs.
    ArqLogPosPrinter = pasta + QStringLiteral("POSPRINTER_") +
                       core::SessaoAtual().Hoje().toString(QStringLiteral("yyyyMMdd")) +
                       QStringLiteral(".TXT");
    // beside the program, not wherever the process happens to run
    VIZeSAT1.ArqLOG = pasta + QStringLiteral("VIZELOG.TXT");
}

void TDMSat::ConfiguraSAT() {
    ConfiguraLog();
    // If this raises for lack of a settings row, cfg_ keeps its former values and the printer
    // setup below is not reached.
    cfg_ = ConfiguraSATDaEmpresa(sessao(), VIZeSAT1, DecifraSegredoSat, &VIZeIntegrador1);
    ConfiguraImpressoraSAT();
}

void TDMSat::ConfiguraImpressoraSAT() {
    printouts::sat::TOpcoesExtratoSat* o = nullptr;
    // Just the exact text 1 selects the A4 extract; other values, an empty one included, select
    // ESC/POS. Either branch points o at its own options, so the shared lines at the end never
    // meet a null pointer.
    if (cfg_.TIPOIMPRESSORA == QLatin1String("1")) {
        VIZeSAT1.SetExtrato(&VIZeSATExtratoFortes1);
        // PORTA does double duty: it is the printer's name here and the port in the other branch.
        VIZeSATExtratoFortes1.Impressora = cfg_.PORTA;
        VIZeSATExtratoFortes1.PastaPDF = GetPastaCFe() + QStringLiteral("PDF");
        o = &VIZeSATExtratoFortes1.Opcoes;
    } else {
        VIZeSAT1.SetExtrato(&VIZeSATExtratoESCPOS1);
        VIZePosPrinter1.EspacoEntreLinhas = cfg_.ESPACO_ENTRE_LINHAS;
        VIZePosPrinter1.LinhasEntreCupons = cfg_.LINHAS_ENTRE_CUPOM;
        bool ok = false;
        const int colunas = cfg_.COLUNAS.trimmed().toInt(&ok);
        // the roll and the margins (millimetres) bound the extract's line
        VIZePosPrinter1.LarguraBobina = cfg_.LARGURA_BOBINA;
        // A numeric COLUNAS wins, so 48 gives 48. When it is blank or not a number, a roll width
        // of 80 gives 0 and a width of 0 gives 42.
        VIZePosPrinter1.ColunasFonteNormal = ok ? colunas : (cfg_.LARGURA_BOBINA > 0 ? 0 : 42);
        // The printer gets no negative margin: -2 becomes 0.
        VIZePosPrinter1.MargemEsquerda = qMax(0.0, cfg_.MARGEM_ESQUERDA);
        VIZePosPrinter1.MargemDireita = qMax(0.0, cfg_.MARGEM_DIREITA);
        o = &VIZeSATExtratoESCPOS1.Opcoes;
        o->MargemDireita = cfg_.MARGEM_DIREITA;
        o->MargemEsquerda = cfg_.MARGEM_ESQUERDA;
        o->MargemInferior = cfg_.MARGEM_INFERIOR;
        o->MargemSuperior = cfg_.MARGEM_SUPERIOR;
        // port names are case-blind; a file path is not
        VIZePosPrinter1.Porta = cfg_.PORTA.contains(u'/') ? cfg_.PORTA : cfg_.PORTA.toLower();
        // Blank or non-numeric text gives a speed of 0.
        VIZePosPrinter1.Velocidade = cfg_.VELOCIDADE.trimmed().toInt();
        VIZePosPrinter1.Modelo = posprinter::ModeloPorNome(cfg_.MODELO);
        // Activation comes last, once port, speed and model are in place.
        VIZePosPrinter1.Ativar();
    }
    o->Sistema = cfg_.ConfigEMPRESA;
    o->ImprimeDescAcrescItem = false;
    o->ImprimeCodigoEan = true;
    // A blank path, a folder or a file that is not there leaves the Logo option as it was.
    if (!cfg_.LOGOMARCA.isEmpty() && QFileInfo(cfg_.LOGOMARCA).isFile()) o->Logo = cfg_.LOGOMARCA;
    o->Site = cfg_.SITE;
    o->Email = cfg_.EMAIL;
}

void TDMSat::VIZeSAT1GetcodigoDeAtivacao(QByteArray& Chave) {
    Chave = Servico().CodigoAtivacao();
}

void TDMSat::VIZeSAT1GetsignAC(QByteArray& Chave) {
    Chave = Servico().AssinaturaAC();
}

QString TDMSat::GerarChaveRequisicao() {
    const QUuid u = QUuid::createUuid();
    // The text form is in capitals and between braces, 38 characters in all.
    return u.isNull() ? QString() : u.toString(QUuid::WithBraces).toUpper();
}

QString TDMSat::GetErroMFe(const QString& AXML) {
    // Text that lacks either word is returned whole, so plain messages pass through unchanged. The
    // test is case-sensitive.
    if (!AXML.contains(QLatin1String("Erro")) || !AXML.contains(QLatin1String("Valor"))) return AXML;
    QXmlStreamReader r(AXML);
    // Returns the text of the first Valor element. The loop also ends on malformed XML, because
    // the reader reports its end after an error, and the result is then empty.
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Valor")) return r.readElementText();
    }
    return {};
}

void TDMSat::enviaValidador(const std::function<void()>& envio) {
    envio();
    // The error is read after the call, so a send that returned normally still becomes an
    // exception when the integrator holds an error text.
    if (!VIZeIntegrador1.ErroResposta().isEmpty())
        throw Exception(GetErroMFe(VIZeIntegrador1.ErroResposta()));
}

std::unique_ptr<fiscal::TRespostaPagamento>
TDMSat::enviaPagamento(const QString& chave, const QString& requisicao, const QString& estabelecimento,
                       const QString& serial, const QString& cnpj, double icms, double total,
                       const QString& origem) {
    fiscal::TEnviarPagamento p;
    p.ChaveAcessoValidador = chave;
    p.ChaveRequisicao = requisicao;
    p.Estabelecimento = estabelecimento;
    p.SerialPOS = serial;
    p.CNPJ = cnpj;
    p.IcmsBase = icms;
    p.ValorTotalVenda = total;
    p.HabilitarMultiplosPagamentos = true;
    p.HabilitarControleAntiFraude = false;
    p.CodigoMoeda = QStringLiteral("BRL");
    p.EmitirCupomNFCE = false;
    p.OrigemPagamento = origem;
    // The pointer cast gives null for a different driver instead of throwing, and the message then
    // goes directly through the integrator.
    if (auto* mfe = dynamic_cast<fiscal::sat::TVizeSATMFe_integrador_XML*>(&VIZeSAT1.SAT()))
        return mfe->EnviarPagamento(p);
    return VIZeIntegrador1.EnviarPagamento(p);
}

void TDMSat::EnviarPagamentoPOS(const QString& aChaveAcessoValidador, const QString& aEstabelecimento,
                                const QString& aSerialPOS, const QString& aCNPJ, double aTotalIcms,
                                double aTotalVenda, const QString& aOrigem) {
    // The answer itself is dropped; just the error text decides the outcome. A new request key is
    // made for each call, so sending the same sale twice makes two distinct requests.
    enviaValidador([&] {
        enviaPagamento(aChaveAcessoValidador, GerarChaveRequisicao(), aEstabelecimento, aSerialPOS, aCNPJ,
                       aTotalIcms, aTotalVenda, QStringLiteral("Caixa ") + aOrigem);
    });
}

void TDMSat::EnviaPagamentoTeste(const QString& aEmitente, double aICMSBase, double aTotalVenda) {
    const QString chave = Servico().ChaveAcessoValidadorTeste();
    // Checked before the serial is asked for, so the user types nothing in vain.
    if (chave.isEmpty())
        throw Exception(
            QStringLiteral("Chave de acesso de teste do validador não informada nas configurações!"));
    // Proposes a serial of VIZe- and eight random capitals, which the user may overtype.
    // bounded(26) yields 0 to 25, so 0 gives A and 25 gives Z.
    QString proposto = QStringLiteral("VIZe-");
    for (int i = 0; i < 8; ++i)
        proposto += QChar(u'A' + QRandomGenerator::global()->bounded(26));
    const QString serial = ui::Messages().InputBox(
        QStringLiteral("SerialPOS"), QStringLiteral("Informe o Serial do POS"), proposto, false);
    const auto r =
        enviaPagamento(chave, QStringLiteral("71402937-0421-7903-2147-803196725038"), QStringLiteral("1"),
                       serial, aEmitente, aICMSBase, aTotalVenda, QStringLiteral("Mesa 1234"));
    if (r) ui::ShowMessage(r->XML());
}

void TDMSat::EnviarPagamentoTEF(int aVenda) {
    core::TDados& d = DadosSat();
    // the validator's own access key, not the AC signature
    const QString chave = Servico().ChaveAcessoValidador();
    data::TQuery q(&d.Conexao);
    q.SetSQL(QStringLiteral("SELECT * FROM VENDAS_FPG WHERE FEZ_TEF = 'S' AND VENDAS_MASTER = :VD"));
    q.ParamByName(QStringLiteral("VD")).SetAsInteger(aVenda);
    q.Open();
    // One status message goes out per TEF payment of the sale, and a sale without such payments
    // sends nothing. The first failure ends the loop, and the payments before it have already been
    // sent.
    for (q.First(); !q.Eof(); q.Next()) {
        try {
            fiscal::TStatusPagamento s;
            s.ChaveAcessoValidador = chave;
            s.CodigoAutorizacao = q.FieldByName(QStringLiteral("CODIGOAUTORIZACAO")).AsString();
            s.Bin = q.FieldByName(QStringLiteral("BIN")).AsString();
            s.DonoCartao = q.FieldByName(QStringLiteral("DONOCARTAO")).AsString();
            s.DataExpiracao = q.FieldByName(QStringLiteral("DATAEXPIRACAO")).AsString();
            s.InstituicaoFinanceira = q.FieldByName(QStringLiteral("REDE")).AsString();
            s.Parcelas = q.FieldByName(QStringLiteral("PARCELAS")).AsInteger();
            s.CodigoPagamento = q.FieldByName(QStringLiteral("CODIGOPAGAMENTO")).AsString();
            s.ValorPagamento = q.FieldByName(QStringLiteral("VALORPAGAMENTO")).AsFloat();
            s.IDFila = q.FieldByName(QStringLiteral("ID_FILA")).AsInteger();
            s.Tipo = q.FieldByName(QStringLiteral("TIPO_TEF")).AsString();
            s.UltimosQuatroDigitos = q.FieldByName(QStringLiteral("ULTIMOSQUATRODIGITOS")).AsInteger();
            if (auto* mfe = dynamic_cast<fiscal::sat::TVizeSATMFe_integrador_XML*>(&VIZeSAT1.SAT()))
                mfe->EnviarStatusPagamento(s);
            else
                VIZeIntegrador1.EnviarStatusPagamento(s);
        } catch (const std::exception&) {
            // The message comes from the integrator's last answer, not from the exception that was
            // caught.
            throw Exception(GetErroMFe(VIZeIntegrador1.ErroResposta()));
        }
    }
}

} // namespace qelt::sat

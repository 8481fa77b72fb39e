/*
 * Supplies the default driver behaviour, the settings, the splitting of the device's answer and
 * the text forms of its status. Drivers and settings hold a pointer to their TVizeSAT and read the
 * library name, activation code, session number and fallback CNPJ from it when needed. The file
 * settings turn a base folder, CNPJ and date into a path, and the answer class turns the "|"
 * separated text into fields. A library pointer must be cleared before it can be bound anew, since
 * binding skips filled ones.
 */
#include "VizeSATClass.h"
#include "VizeSAT.h"
#include "fiscal/core/certificados/DFeSSL.h"
#include "platform/os/RelogioLoja.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qelt::fiscal::sat {

// ---- driver base --------------------------------------------------------------------

TVizeSATClass::TVizeSATClass(TVizeSAT* AOwner) : fpOwner(AOwner) {
    // The getters below use the owner without a test, so a null one is refused here.
    if (!AOwner) throw EVizeSATErro(QStringLiteral("Essa Classe deve ser instanciada por TVizeSAT"));
    fpModeloStr = QStringLiteral("Não Definido");
}

TVizeSATClass::~TVizeSATClass() {
    // The qualified name states which version runs: in a destructor the overrides of derived
    // classes no longer take part, so those classes must clean up in their own destructors.
    TVizeSATClass::FreeDLLFunctions();
}

// This and the next two getters ask the owner on each call, so a changed library name, activation
// code or session number counts from the next command on.
QString TVizeSATClass::GetNomeDLL() const {
    return fpOwner->NomeDLL();
}
QByteArray TVizeSATClass::GetCodigoDeAtivacao() const {
    return fpOwner->codigoDeAtivacao();
}
int TVizeSATClass::GetNumeroSessao() const {
    return fpOwner->numeroSessao();
}

// Does not return, which is why the command bodies below can end without a return value.
void TVizeSATClass::ErroNaoImplementado(const QString& procedimento) const {
    throw EVizeSATErro(QStringLiteral("Procedure: %1 \r\n não implementada para o SAT: %2")
                           .arg(procedimento, GetModeloStr()) +
                       QStringLiteral("\r\n\r\nAjude no desenvolvimento do componente VIZeSAT: "
                                      "envie sua contribuição no fórum do projeto."));
}

// A driver has to override this; otherwise Inicializar ends in this error.
void TVizeSATClass::LoadDLLFunctions() {
    ErroNaoImplementado(QStringLiteral("LoadDLLFunctions"));
}

// Releases the library only. Pointers taken from it belong to the derived class, which has to null
// them itself.
void TVizeSATClass::FreeDLLFunctions() {
    fpBiblioteca.Liberar();
}

void TVizeSATClass::BindDLLFunction(const char* nome, void*& ponteiro) {
    // Repeated loading thus costs nothing for bound functions, but a pointer left over from a
    // released library would be kept, so it must be nulled first.
    if (ponteiro) return;
    const QString dll = GetNomeDLL();
    // A name with a folder, like "C:\SAT\sat.dll", must exist and gets its own message if it does
    // not. A bare "sat.dll" is not tested, because the system loader searches its own folders for
    // it.
    const bool temPasta = dll.contains(QLatin1Char('/')) || dll.contains(QLatin1Char('\\'));
    if (temPasta && !QFileInfo::exists(dll))
        throw EVizeSATErro(QStringLiteral("Arquivo não encontrado: ") + dll);
    if (fpBiblioteca.Carregar(dll)) ponteiro = fpBiblioteca.Funcao(nome);
    // A library that does not load and a function it lacks both leave the pointer null and end in
    // the same error.
    if (!ponteiro)
        throw EVizeSATErro(QStringLiteral("Erro ao carregar a função: %1 na Biblioteca: %2")
                               .arg(QString::fromLatin1(nome), dll));
}

// These default commands run only when a driver leaves one out; each raises with its own name and
// the model's.
QByteArray TVizeSATClass::AssociarAssinatura(const QByteArray&, const QByteArray&) {
    ErroNaoImplementado(QStringLiteral("AssociarAssinatura"));
}
QByteArray TVizeSATClass::AtivarSAT(int, const QByteArray&, int) {
    ErroNaoImplementado(QStringLiteral("AtivarSAT"));
}
QByteArray TVizeSATClass::AtualizarSoftwareSAT() {
    ErroNaoImplementado(QStringLiteral("AtualizarSoftwareSAT"));
}
QByteArray TVizeSATClass::BloquearSAT() {
    ErroNaoImplementado(QStringLiteral("BloquearSAT"));
}
QByteArray TVizeSATClass::CancelarUltimaVenda(const QByteArray&, const QByteArray&) {
    ErroNaoImplementado(QStringLiteral("CancelarUltimaVenda"));
}
QByteArray TVizeSATClass::ComunicarCertificadoICPBRASIL(const QByteArray&) {
    ErroNaoImplementado(QStringLiteral("ComunicarCertificadoICPBRASIL"));
}
QByteArray TVizeSATClass::ConfigurarInterfaceDeRede(const QByteArray&) {
    ErroNaoImplementado(QStringLiteral("ConfigurarInterfaceDeRede"));
}
QByteArray TVizeSATClass::ConsultarNumeroSessao(int) {
    ErroNaoImplementado(QStringLiteral("ConsultarNumeroSessao"));
}
QByteArray TVizeSATClass::ConsultarSAT() {
    ErroNaoImplementado(QStringLiteral("ConsultarSAT"));
}
QByteArray TVizeSATClass::ConsultarStatusOperacional() {
    ErroNaoImplementado(QStringLiteral("ConsultarStatusOperacional"));
}
QByteArray TVizeSATClass::DesbloquearSAT() {
    ErroNaoImplementado(QStringLiteral("DesbloquearSAT"));
}
QByteArray TVizeSATClass::EnviarDadosVenda(const QByteArray&) {
    ErroNaoImplementado(QStringLiteral("EnviarDadosVenda"));
}
QByteArray TVizeSATClass::ExtrairLogs() {
    ErroNaoImplementado(QStringLiteral("ExtrairLogs"));
}
QByteArray TVizeSATClass::TesteFimAFim(const QByteArray&) {
    ErroNaoImplementado(QStringLiteral("TesteFimAFim"));
}
QByteArray TVizeSATClass::TrocarCodigoDeAtivacao(const QByteArray&, int, const QByteArray&) {
    ErroNaoImplementado(QStringLiteral("TrocarCodigoDeAtivacao"));
}
QByteArray TVizeSATClass::ConsultarUltimaSessaoFiscal() {
    ErroNaoImplementado(QStringLiteral("ConsultarUltimaSessaoFiscal"));
}

// ---- settings -----------------------------------------------------------------------

TVizeSATConfig::TVizeSATConfig(TVizeSAT* AOwner) : owner_(AOwner) {
    if (!AOwner) throw EVizeSATErro(QStringLiteral("Dono de TVizeSATConfig deve ser TVizeSAT"));
    Clear();
}

// The signature library is set straight in the field, so the owner's SSL object is not told;
// ValidarDadosVenda passes the value on before it validates.
void TVizeSATConfig::Clear() {
    infCFe_versaoDadosEnt = 0.07;
    ide_CNPJ.clear();
    ide_numeroCaixa = 0;
    ide_tpAmb = taHomologacao;
    emit_CNPJ.clear();
    emit_IE.clear();
    emit_IM.clear();
    emit_cRegTrib = RTSimplesNacional;
    emit_cRegTribISSQN = RTISSMicroempresaMunicipal;
    emit_indRatISSQN = irSim;
    PaginaDeCodigo = 0;
    ArqSchema.clear();
    xmlSignLib_ = xsNone;
}

// Switching off touches only code page 65001: with 1252 set, false leaves 1252, and with 65001 set
// it goes back to 0.
void TVizeSATConfig::SetEhUTF8(bool valor) {
    if (valor)
        PaginaDeCodigo = 65001;
    else if (PaginaDeCodigo == 65001)
        PaginaDeCodigo = 0;
}

void TVizeSATConfig::SetXmlSignLib(TSSLXmlSignLib valor) {
    // The SSL object comes first, so if it raises, the stored value stays the old one.
    owner_->SSL().SetSSLXmlSignLib(valor);
    xmlSignLib_ = valor;
}

TVizeSATConfigArquivos::TVizeSATConfigArquivos(TVizeSAT* AOwner) : owner_(AOwner) {
    if (!AOwner) throw EVizeSATErro(QStringLiteral("Dono de TVizeSATConfig deve ser TVizeSAT"));
    Clear();
}

void TVizeSATConfigArquivos::Clear() {
    SalvarCFe = SalvarCFeCanc = SalvarEnvio = false;
    SepararPorCNPJ = SepararPorModelo = SepararPorAno = false;
    separarPorMes_ = separarPorDia_ = false;
    // Empty means not chosen; the folder getters fill in the default when first read.
    pastaCFeVenda_.clear();
    pastaCFeCancelamento_.clear();
    pastaEnvio_.clear();
    PrefixoArqCFe = QStringLiteral("AD");
    PrefixoArqCFeCanc = QStringLiteral("ADC");
}

// Day folders exist only inside month folders, so switching months off also switches days off.
void TVizeSATConfigArquivos::SetSepararPorMes(bool valor) {
    separarPorMes_ = valor;
    if (!valor) separarPorDia_ = false;
}

// The other half of that rule: days switch months on, while switching days off leaves months as
// they are.
void TVizeSATConfigArquivos::SetSepararPorDia(bool valor) {
    separarPorDia_ = valor;
    if (valor) separarPorMes_ = true;
}

// Removes spaces and trailing separators of both kinds, so "C:/Vendas//" becomes "C:/Vendas". A
// blank value comes out empty and later yields the default folder.
QString TVizeSATConfigArquivos::LimparPasta(const QString& valor) {
    QString p = valor.trimmed();
    while (p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\')))
        p.chop(1);
    return p;
}

QString TVizeSATConfigArquivos::PastaPadrao(QString& pasta, const QString& nome) {
    // The default is stored through the reference, so later reads return the same folder. The
    // program's folder is known only once the QCoreApplication object exists.
    if (pasta.isEmpty()) pasta = QDir(QCoreApplication::applicationDirPath()).filePath(nome);
    return pasta;
}

QString TVizeSATConfigArquivos::PastaCFeVenda() {
    return PastaPadrao(pastaCFeVenda_, QStringLiteral("Vendas"));
}
QString TVizeSATConfigArquivos::PastaCFeCancelamento() {
    return PastaPadrao(pastaCFeCancelamento_, QStringLiteral("Cancelamentos"));
}
QString TVizeSATConfigArquivos::PastaEnvio() {
    return PastaPadrao(pastaEnvio_, QStringLiteral("Enviado"));
}

namespace {
QString SomenteDigitosSAT(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r += c;
    return r;
}
// Adds "/" only where one is missing. An empty folder gets the part without a leading "/", so the
// path stays relative.
void AnexarPastaSAT(QString& pasta, const QString& parte) {
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    pasta += parte;
}
} // namespace

// Adds the folders in the order CNPJ, model, year, month, day, each only when its switch is on.
// With year, month and day on, "/dados" and 9 May 2030 give "/dados/2030/05/09/".
QString TVizeSATConfigArquivos::CalcPath(const QString& APath, const QString& CNPJ, const QDateTime& Data) {
    QString pasta = APath.isEmpty() ? PastaCFeVenda() : APath;
    QString cnpj = CNPJ;
    if (SepararPorCNPJ) {
        cnpj = SomenteDigitosSAT(CNPJ);
        // Without digits in the argument the issuer's CNPJ from the settings is used; if that has
        // none either, the CNPJ level is left out.
        if (cnpj.isEmpty()) cnpj = SomenteDigitosSAT(owner_->Config.emit_CNPJ);
        if (!cnpj.isEmpty()) AnexarPastaSAT(pasta, cnpj);
    }
    if (SepararPorModelo) AnexarPastaSAT(pasta, owner_->PrefixoCFe);
    QDateTime data = Data;
    if (SepararPorAno || separarPorMes_ || separarPorDia_) {
        // The clock replaces an invalid date only when a date folder is wanted; otherwise the hook
        // below receives the date as it came.
        if (!data.isValid()) data = os::RelogioDoProcesso().Agora();
        const QString ano = data.toString(QStringLiteral("yyyy"));
        const QString mes = data.toString(QStringLiteral("MM"));
        if (SepararPorAno) AnexarPastaSAT(pasta, ano);
        if (separarPorMes_) {
            // Without a year folder the month carries the year, "203005" instead of "05", so the
            // same month of two years does not share a folder.
            AnexarPastaSAT(pasta, SepararPorAno ? mes : ano + mes);
            if (separarPorDia_) AnexarPastaSAT(pasta, data.toString(QStringLiteral("dd")));
        }
    }
    if (owner_->OnCalcPath) owner_->OnCalcPath(pasta, cnpj, data);
    // Runs after the hook, so the result ends in "/" even if the hook changed the folder.
    if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    return pasta;
}

// ---- answer -------------------------------------------------------------------------

void TVizeSATResposta::Clear() {
    retornoLst_.clear();
    retornoStr_.clear();
    numeroSessao_ = codigoDeRetorno_ = codigoDeErro_ = codigoSEFAZ_ = 0;
    mensagemRetorno_.clear();
    mensagemSEFAZ_.clear();
}

// Splits an answer into its fields, with or without an error code in third place.
// "1|6000|Emitido|100|Ok|x" and "1|6000|0000|Emitido|100|Ok|x" both give message "Emitido", SEFAZ
// code 100 and SEFAZ message "Ok". AValue must not refer to this object's own RetornoStr, which
// Clear empties first.
void TVizeSATResposta::SetRetornoStr(const QString& AValue) {
    Clear();
    retornoStr_ = AValue;
    // Splitting an empty string would give a list with one empty item; the test keeps the list
    // empty.
    if (!AValue.isEmpty()) retornoLst_ = AValue.split(QLatin1Char('|'));
    const auto n = retornoLst_.size();
    if (n > 1) {
        // Text that is not a number gives 0, the same value as after Clear.
        numeroSessao_ = retornoLst_[0].trimmed().toInt();
        codigoDeRetorno_ = retornoLst_[1].trimmed().toInt();
    }
    qsizetype indMsg = 2; // 0-based
    if (n >= 3) {
        const QString f3 = retornoLst_[2].trimmed();
        // Just four digits count as an error code, so "0000" is one and moves the message to the
        // next field, while "123" or "Emitido" is itself the message.
        bool digitos = f3.size() == 4;
        for (QChar c : f3)
            digitos = digitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digitos) {
            codigoDeErro_ = f3.toInt();
            indMsg = 3;
        }
    }
    // Asks for one field beyond the three read here. A shorter answer becomes the message as a
    // whole and leaves the SEFAZ fields empty, but the codes read above stay.
    if (n > indMsg + 3) {
        mensagemRetorno_ = retornoLst_[indMsg].trimmed();
        codigoSEFAZ_ = retornoLst_[indMsg + 1].trimmed().toInt();
        mensagemSEFAZ_ = retornoLst_[indMsg + 2].trimmed();
    } else {
        mensagemRetorno_ = AValue;
    }
}

// ---- status -------------------------------------------------------------------------

void TVizeSATStatus::Clear() {
    DH_ATUAL = DH_CFe = DH_ULTIMA = CERT_EMISSAO = CERT_VENCIMENTO = QDateTime();
    // A cleared status reads as unblocked, with battery high and LAN connected; no value stands
    // for unknown.
    ESTADO_OPERACAO = opDESBLOQUEADO;
    NSERIE.clear();
    LAN_MAC.clear();
    MT_TOTAL.clear();
    MT_USADA.clear();
    VER_SB.clear();
    VER_LAYOUT.clear();
    ULTIMO_CFe.clear();
    LISTA_INICIAL.clear();
    LISTA_FINAL.clear();
    NIVEL_BATERIA = batALTO;
    STATUS_LAN = lanCONECTADO;
}

namespace {
// These tables are indexed by the enum values, so their order must follow the enums: batMEDIO is 1
// and finds "MEDIO".
const char* const kStatusLanSAT[] = {"CONECTADO", "NAO_CONECTADO"};
const char* const kNivelBateriaSAT[] = {"ALTO", "MEDIO", "BAIXO"};
const char* const kEstadoOperacaoSAT[] = {"DESBLOQUEADO", "BLOQUEIO_SEFAZ", "BLOQUEIO_CONTRIBUINTE",
                                          "BLOQUEIO_AUTONOMO", "BLOQUEIO_DESATIVACAO"};
// A value outside the table gives an empty string.
template <std::size_t N> QString CodigoSAT(const char* const (&tabela)[N], int v) {
    return v >= 0 && v < static_cast<int>(N) ? QString::fromLatin1(tabela[v]) : QString();
}
// Clears ok on failure but does not set it on success, so the caller must start with true. An
// unknown text returns 0, the first entry: "CHEIO" as battery level gives batALTO with ok false.
template <std::size_t N> int ProcurarSAT(const char* const (&tabela)[N], bool& ok, const QString& s) {
    for (std::size_t i = 0; i < N; ++i)
        if (s == QLatin1String(tabela[i])) return static_cast<int>(i);
    ok = false;
    return 0;
}
} // namespace

QString TVizeSATStatus::StatusLanToStr(TVizeSATStatusLan t) {
    return CodigoSAT(kStatusLanSAT, t);
}
// Ignores case, leaves ok alone and takes every text but "CONECTADO" as not connected. The two
// conversions below match exact capitals and do report through ok.
TVizeSATStatusLan TVizeSATStatus::StrToStatusLan(bool&, const QString& s) {
    return s.toUpper() == QLatin1String("CONECTADO") ? lanCONECTADO : lanNAO_CONECTADO;
}
QString TVizeSATStatus::NivelBateriaToStr(TVizeSATNivelBateria t) {
    return CodigoSAT(kNivelBateriaSAT, t);
}
TVizeSATNivelBateria TVizeSATStatus::StrToNivelBateria(bool& ok, const QString& s) {
    return static_cast<TVizeSATNivelBateria>(ProcurarSAT(kNivelBateriaSAT, ok, s));
}
QString TVizeSATStatus::EstadoOperacaoToStr(TVizeSATEstadoOperacao t) {
    return CodigoSAT(kEstadoOperacaoSAT, t);
}
TVizeSATEstadoOperacao TVizeSATStatus::StrToEstadoOperacao(bool& ok, const QString& s) {
    return static_cast<TVizeSATEstadoOperacao>(ProcurarSAT(kEstadoOperacaoSAT, ok, s));
}

} // namespace qelt::fiscal::sat

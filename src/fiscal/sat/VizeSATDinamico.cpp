/*
 * Drives a SAT device through a library loaded at run time. LoadDLLFunctions binds each exported
 * name to a slot in fpPontos, and each command takes its slot through Ponto, casts it to the
 * matching signature, calls it and copies the answer. Session number and activation code come from
 * the owner at the time of the call. Slots are filled only by loading and nulled on release, so a
 * command before loading raises instead of calling through null.
 */
#include "VizeSATDinamico.h"

#include <cstdint>

namespace qelt::fiscal::sat {

namespace {
// The position is the link between name, slot and enumerator, so the order must match the enum
// Ponto. ConsultarUltimaSessaoFiscal has to stay last, because the loading loop stops just before
// it.
const char* const kPontosSAT[] = {"AssociarAssinatura",
                                  "AtivarSAT",
                                  "AtualizarSoftwareSAT",
                                  "BloquearSAT",
                                  "CancelarUltimaVenda",
                                  "ComunicarCertificadoICPBRASIL",
                                  "ConfigurarInterfaceDeRede",
                                  "ConsultarNumeroSessao",
                                  "ConsultarSAT",
                                  "ConsultarStatusOperacional",
                                  "DesbloquearSAT",
                                  "EnviarDadosVenda",
                                  "ExtrairLogs",
                                  "TesteFimAFim",
                                  "TrocarCodigoDeAtivacao",
                                  "ConsultarUltimaSessaoFiscal"};

using FnS = char* (*)(std::int32_t);
using FnSC = char* (*)(std::int32_t, const char*);
using FnSCT = char* (*)(std::int32_t, const char*, const char*);
using FnSCTT = char* (*)(std::int32_t, const char*, const char*, const char*);
using FnSCI = char* (*)(std::int32_t, const char*, std::int32_t);
using FnAtivar = char* (*)(std::int32_t, std::int32_t, const char*, const char*, std::int32_t);
using FnTrocar = char* (*)(std::int32_t, const char*, std::int32_t, const char*, const char*);

// The library keeps its answer buffer; it is copied at once and never freed here.
QByteArray CopiarRespostaSAT(const char* r) {
    // Copies up to the terminating zero; a null answer becomes an empty array.
    return r ? QByteArray(r) : QByteArray();
}

// The compiler cannot check this cast: F must agree with the real signature of the entry point, or
// the call passes its arguments wrongly.
template <typename F> F ComoSAT(void* p) {
    return reinterpret_cast<F>(p);
}
} // namespace

TVizeSATDinamico_cdecl::TVizeSATDinamico_cdecl(TVizeSAT* AOwner) : TVizeSATClass(AOwner) {
    fpModeloStr = QStringLiteral("Emulador_SAT_Dinamico_cdecl");
}

TVizeSATDinamico_cdecl::~TVizeSATDinamico_cdecl() {
    // Names this class's version, which also nulls the slots; the base destructor only releases
    // the library.
    TVizeSATDinamico_cdecl::FreeDLLFunctions();
}

// Construction differs from the parent class only in the model name.
TVizeSATDinamico_stdcall::TVizeSATDinamico_stdcall(TVizeSAT* AOwner) : TVizeSATDinamico_cdecl(AOwner) {
    fpModeloStr = QStringLiteral("Emulador_SAT_Dinamico");
}

void TVizeSATDinamico_cdecl::LoadDLLFunctions() {
    // Every name in this loop is required, and the first one missing raises. Slots bound before
    // that stay filled, so a second attempt skips them.
    for (int i = 0; i < pConsultarUltimaSessaoFiscal; ++i)
        BindDLLFunction(kPontosSAT[i], fpPontos[i]);
    // The required names are bound by now, so an error swallowed here concerns this one name. Its
    // slot stays null, and Ponto raises when the command is called.
    try {
        BindDLLFunction(kPontosSAT[pConsultarUltimaSessaoFiscal], fpPontos[pConsultarUltimaSessaoFiscal]);
    } catch (const EVizeSATErro&) {
        // older libraries lack this one; the command refuses when it is used
    }
}

void TVizeSATDinamico_cdecl::FreeDLLFunctions() {
    TVizeSATClass::FreeDLLFunctions();
    // Needed after the release: the addresses are dead, and BindDLLFunction would keep any slot
    // that is not null on the next load.
    for (auto& p : fpPontos)
        p = nullptr;
}

// The method and the enum share a name, so the parameter needs the word enum to mean the type. An
// unbound slot raises with the function's name and the library's.
void* TVizeSATDinamico_cdecl::Ponto(enum Ponto p) const {
    if (!fpPontos[p])
        throw EVizeSATErro(QStringLiteral("Erro ao carregar a função: %1 na Biblioteca: %2")
                               .arg(QString::fromLatin1(kPontosSAT[p]), GetNomeDLL()));
    return fpPontos[p];
}

QByteArray TVizeSATDinamico_cdecl::AssociarAssinatura(const QByteArray& CNPJvalue,
                                                      const QByteArray& assinaturaCNPJs) {
    auto f = ComoSAT<FnSCTT>(Ponto(pAssociarAssinatura));
    // The local copy keeps the bytes behind constData() in place until the library returns. The
    // library sees zero-terminated text, so anything after an embedded zero byte is not seen.
    const QByteArray codigo = GetCodigoDeAtivacao();
    return CopiarRespostaSAT(
        f(GetNumeroSessao(), codigo.constData(), CNPJvalue.constData(), assinaturaCNPJs.constData()));
}

// Here the subcommand comes before the activation code, unlike the other commands, where the code
// directly follows the session number.
QByteArray TVizeSATDinamico_cdecl::AtivarSAT(int subComando, const QByteArray& CNPJ, int cUF) {
    auto f = ComoSAT<FnAtivar>(Ponto(pAtivarSAT));
    const QByteArray codigo = GetCodigoDeAtivacao();
    return CopiarRespostaSAT(f(GetNumeroSessao(), subComando, codigo.constData(), CNPJ.constData(), cUF));
}

// Writes the body of a command that needs only session number and activation code. The name is
// used twice: BloquearSAT becomes the method and, through p##Nome, the enumerator pBloquearSAT, so
// both must be spelled alike.
#define QELT_SAT_COMANDO_SC(Nome)                                                                            \
    QByteArray TVizeSATDinamico_cdecl::Nome() {                                                              \
        auto f = ComoSAT<FnSC>(Ponto(p##Nome));                                                              \
        const QByteArray codigo = GetCodigoDeAtivacao();                                                     \
        return CopiarRespostaSAT(f(GetNumeroSessao(), codigo.constData()));                                  \
    }
QELT_SAT_COMANDO_SC(AtualizarSoftwareSAT)
QELT_SAT_COMANDO_SC(BloquearSAT)
QELT_SAT_COMANDO_SC(ConsultarStatusOperacional)
QELT_SAT_COMANDO_SC(DesbloquearSAT)
QELT_SAT_COMANDO_SC(ExtrairLogs)
#undef QELT_SAT_COMANDO_SC

QByteArray TVizeSATDinamico_cdecl::ConsultarUltimaSessaoFiscal() {
    // The one slot that may be empty after a successful load; Ponto then raises before anything is
    // called.
    auto f = ComoSAT<FnSC>(Ponto(pConsultarUltimaSessaoFiscal));
    const QByteArray codigo = GetCodigoDeAtivacao();
    return CopiarRespostaSAT(f(GetNumeroSessao(), codigo.constData()));
}

// The key travels as its own argument ahead of the cancellation data; the two have the same type,
// so the compiler would not notice a swap.
QByteArray TVizeSATDinamico_cdecl::CancelarUltimaVenda(const QByteArray& chave,
                                                       const QByteArray& dadosCancelamento) {
    auto f = ComoSAT<FnSCTT>(Ponto(pCancelarUltimaVenda));
    const QByteArray codigo = GetCodigoDeAtivacao();
    return CopiarRespostaSAT(
        f(GetNumeroSessao(), codigo.constData(), chave.constData(), dadosCancelamento.constData()));
}

QByteArray TVizeSATDinamico_cdecl::ComunicarCertificadoICPBRASIL(const QByteArray& certificado) {
    auto f = ComoSAT<FnSCT>(Ponto(pComunicarCertificadoICPBRASIL));
    const QByteArray codigo = GetCodigoDeAtivacao();
    return CopiarRespostaSAT(f(GetNumeroSessao(), codigo.constData(), certificado.constData()));
}

QByteArray TVizeSATDinamico_cdecl::ConfigurarInterfaceDeRede(const QByteArray& dadosConfiguracao) {
    auto f = ComoSAT<FnSCT>(Ponto(pConfigurarInterfaceDeRede));
    const QByteArray codigo = GetCodigoDeAtivacao();
    return CopiarRespostaSAT(f(GetNumeroSessao(), codigo.constData(), dadosConfiguracao.constData()));
}

// Two session numbers take part: the first belongs to this call, the last is the session being
// asked about.
QByteArray TVizeSATDinamico_cdecl::ConsultarNumeroSessao(int cNumeroDeSessao) {
    auto f = ComoSAT<FnSCI>(Ponto(pConsultarNumeroSessao));
    const QByteArray codigo = GetCodigoDeAtivacao();
    return CopiarRespostaSAT(f(GetNumeroSessao(), codigo.constData(), cNumeroDeSessao));
}

// The only command here that sends no activation code, just the session number.
QByteArray TVizeSATDinamico_cdecl::ConsultarSAT() {
    auto f = ComoSAT<FnS>(Ponto(pConsultarSAT));
    return CopiarRespostaSAT(f(GetNumeroSessao()));
}

// Same signature as TesteFimAFim below, so only the slot decides whether the data is sent as a
// sale or as a test.
QByteArray TVizeSATDinamico_cdecl::EnviarDadosVenda(const QByteArray& dadosVenda) {
    auto f = ComoSAT<FnSCT>(Ponto(pEnviarDadosVenda));
    const QByteArray codigo = GetCodigoDeAtivacao();
    return CopiarRespostaSAT(f(GetNumeroSessao(), codigo.constData(), dadosVenda.constData()));
}

QByteArray TVizeSATDinamico_cdecl::TesteFimAFim(const QByteArray& dadosVenda) {
    auto f = ComoSAT<FnSCT>(Ponto(pTesteFimAFim));
    const QByteArray codigo = GetCodigoDeAtivacao();
    return CopiarRespostaSAT(f(GetNumeroSessao(), codigo.constData(), dadosVenda.constData()));
}

QByteArray TVizeSATDinamico_cdecl::TrocarCodigoDeAtivacao(const QByteArray& codigoDeAtivacaoOuEmergencia,
                                                          int opcao, const QByteArray& novoCodigo) {
    auto f = ComoSAT<FnTrocar>(Ponto(pTrocarCodigoDeAtivacao));
    // An empty code falls back to the configured one; a code given by the caller, such as an
    // emergency code, goes out as it is.
    const QByteArray codigo =
        codigoDeAtivacaoOuEmergencia.isEmpty() ? GetCodigoDeAtivacao() : codigoDeAtivacaoOuEmergencia;
    // The new code fills both of the last two parameters, so the library gets it twice and any
    // comparison between the user's two entries has to happen before this call.
    return CopiarRespostaSAT(
        f(GetNumeroSessao(), codigo.constData(), opcao, novoCodigo.constData(), novoCodigo.constData()));
}

} // namespace qelt::fiscal::sat

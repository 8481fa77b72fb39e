/*
 * Copies, saves and loads the settings that the CT-e adds to the common ones, and builds the
 * folder paths for its documents and voidings. TConfiguracoesCTe creates the two CT-e parts
 * through factory overrides, and each part reaches the INI section and the owner through the
 * configuration it was built with. Assign, GravarIni and LerIni all run the common step first and
 * then handle the CT-e fields, so a new field needs a line in each of the three.
 */
#include "fiscal/cte/ConfiguracoesCTe.h"

#include "platform/ini/IniFile.h"

#include <QDir>

namespace qelt::fiscal::cte {

// Takes any general settings: a source that is not of the CT-e yields just the common fields, and
// model and version here stay as they were.
void TGeralConfCTe::Assign(const TGeralConf& DeGeralConf) {
    TGeralConf::Assign(DeGeralConf);
    const auto* de = dynamic_cast<const TGeralConfCTe*>(&DeGeralConf);
    if (!de) return;
    SetModeloDF(de->ModeloDF());
    SetVersaoDF(de->VersaoDF());
}

// Keeps the numeric code in step with the enum, for example 57 for moCTe, so modeloDF_ must not be
// assigned directly elsewhere.
void TGeralConfCTe::SetModeloDF(TModeloCTe valor) {
    modeloDF_ = valor;
    modeloDFCodigo_ = ModeloCTeToStr(valor).toInt();
}

// Model and version are stored as their positions in the enumerations; a stored number
// outside them keeps the current value.
void TGeralConfCTe::GravarIni(TIniFile& AIni) const {
    // Because positions are saved, not numbers such as 57, reordering the enumerators or inserting
    // one in the middle would change the meaning of INI files already written.
    TGeralConf::GravarIni(AIni);
    const QString s = fpConfiguracoes.SessaoIni;
    AIni.WriteInteger(s, QStringLiteral("ModeloDF"), modeloDF_);
    AIni.WriteInteger(s, QStringLiteral("VersaoDF"), versaoDF_);
}

void TGeralConfCTe::LerIni(const TIniFile& AIni) {
    TGeralConf::LerIni(AIni);
    const QString s = fpConfiguracoes.SessaoIni;
    const int modelo = AIni.ReadInteger(s, QStringLiteral("ModeloDF"), modeloDF_);
    // The check comes before the cast and relies on moCTe and moCTeSimp being the ends of the
    // enumeration. Going through SetModeloDF also refreshes modeloDFCodigo_; the version has no
    // derived value and is assigned directly.
    if (modelo >= moCTe && modelo <= moCTeSimp) SetModeloDF(static_cast<TModeloCTe>(modelo));
    const int versao = AIni.ReadInteger(s, QStringLiteral("VersaoDF"), versaoDF_);
    if (versao >= ve200 && versao <= ve400) versaoDF_ = static_cast<TVersaoCTe>(versao);
}

void TArquivosConfCTe::Assign(const TArquivosConf& DeArquivosConf) {
    TArquivosConf::Assign(DeArquivosConf);
    const auto* de = dynamic_cast<const TArquivosConfCTe*>(&DeArquivosConf);
    if (!de) return;
    EmissaoPathCTe = de->EmissaoPathCTe;
    SalvarApenasCTeProcessados = de->SalvarApenasCTeProcessados;
    PathCTe = de->PathCTe;
    // SalvarEvento, PathInu and the other inherited fields have no line of their own in this
    // method, so they can arrive only through the common Assign or this call.
    CopiarArquivosDFe(*de);
}

void TArquivosConfCTe::GravarIni(TIniFile& AIni) {
    TArquivosConf::GravarIni(AIni);
    const QString s = fpConfiguracoes.SessaoIni;
    AIni.WriteBool(s, QStringLiteral("SalvarEvento"), SalvarEvento);
    AIni.WriteBool(s, QStringLiteral("SalvarApenasCTeProcessados"), SalvarApenasCTeProcessados);
    AIni.WriteBool(s, QStringLiteral("EmissaoPathCTe"), EmissaoPathCTe);
    AIni.WriteBool(s, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
    AIni.WriteString(s, QStringLiteral("PathCTe"), PathCTe);
    AIni.WriteString(s, QStringLiteral("PathInu"), PathInu);
    AIni.WriteString(s, QStringLiteral("PathEvento"), PathEvento);
    AIni.WriteString(s, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}

void TArquivosConfCTe::LerIni(const TIniFile& AIni) {
    TArquivosConf::LerIni(AIni);
    const QString s = fpConfiguracoes.SessaoIni;
    // Each read passes the current value as the fallback, and the key must match the one in
    // GravarIni letter for letter.
    SalvarEvento = AIni.ReadBool(s, QStringLiteral("SalvarEvento"), SalvarEvento);
    SalvarApenasCTeProcessados =
        AIni.ReadBool(s, QStringLiteral("SalvarApenasCTeProcessados"), SalvarApenasCTeProcessados);
    EmissaoPathCTe = AIni.ReadBool(s, QStringLiteral("EmissaoPathCTe"), EmissaoPathCTe);
    NormatizarMunicipios = AIni.ReadBool(s, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
    PathCTe = AIni.ReadString(s, QStringLiteral("PathCTe"), PathCTe);
    PathInu = AIni.ReadString(s, QStringLiteral("PathInu"), PathInu);
    PathEvento = AIni.ReadString(s, QStringLiteral("PathEvento"), PathEvento);
    PathArquivoMunicipios =
        AIni.ReadString(s, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}

QString TArquivosConfCTe::GetPathCTe(const QDateTime& Data, const QString& CNPJ, const QString& IE,
                                     int Modelo) {
    QString literal;
    switch (Modelo) {
    case 0:
        // Without an owner there is no component to ask for its kind, so the plain "CTe" is used.
        literal =
            fpConfiguracoes.Owner() ? fpConfiguracoes.Owner()->GetNomeModeloDFe() : QStringLiteral("CTe");
        break;
    case 57:
        literal = ModeloCTeToPrefixo(moCTe);
        break;
    case 64:
        literal = ModeloCTeToPrefixo(moGTVe);
        break;
    case 67:
        literal = ModeloCTeToPrefixo(moCTeOS);
        break;
    default:
        break;
    }
    // The literal goes in twice, as the second and the last argument, and an unlisted model passes
    // it empty in both places. The date moves from first here to fifth in GetPath.
    return GetPath(PathCTe, literal, CNPJ, IE, Data, literal);
}

QString TArquivosConfCTe::GetPathInu(const QDateTime& Data, const QString& CNPJ, const QString& IE) {
    return GetPath(PathInu, QStringLiteral("Inu"), CNPJ, IE, Data);
}

TConfiguracoesCTe::TConfiguracoesCTe(IDFeComponente* AOwner)
    : TConfiguracoes(AOwner, QStringLiteral("CTe"), false) {
    // Has to run in this constructor: during the base constructor a virtual call would not reach
    // the CriarGeralConf and CriarArquivosConf overrides below. For the same reason, overrides in
    // a class derived from this one are not reached from here.
    CriarPartes();
    WebServices().ResourceName = QStringLiteral("VIZeCTeServicos");
    // A program that reaches the CT-e only through its settings still reads CT-e event codes.
    RegistrarStrToTpEventoCTe();
}

// Geral() downcasts with an unchecked static_cast, so this must return a TGeralConfCTe or a class
// derived from it. CriarArquivosConf is bound to Arquivos() in the same way.
std::unique_ptr<TGeralConf> TConfiguracoesCTe::CriarGeralConf() {
    return std::make_unique<TGeralConfCTe>(*this);
}

std::unique_ptr<TArquivosConf> TConfiguracoesCTe::CriarArquivosConf() {
    return std::make_unique<TArquivosConfCTe>(*this);
}

} // namespace qelt::fiscal::cte

#include "fiscal/sat/cfe/CFe.h"

#include "fiscal/core/xml/XmlBemFormado.h"
#include "fiscal/core/xml/XmlNode.h"
#include "fiscal/sat/cfe/CFeIni.h"
#include "fiscal/sat/cfe/CFeR.h"
#include "fiscal/sat/cfe/CFeW.h"

#include <QRegularExpression>

namespace qelt::fiscal::cfe {

TCFe::TCFe() {
    Clear();
}

void TCFe::Clear() {
    infCFe = TInfCFe{};
    ide = Tide{};
    Emit = TEmit{};
    ClearSessao();
}

void TCFe::ClearSessao() {
    xmlOriginal_.clear();
    NomeArquivo.clear();

    ide.cNF = 0;
    ide.nCFe = 0;
    ide.dhEmi = QDateTime();
    ide.cDV = 0;
    ide.assinaturaQRCODE.clear();

    Dest = TDest{};
    Entrega = TEntrega{};
    Det.Clear();
    Total = TTotal{};
    Pagto.Clear();
    InfAdic.infCpl.clear();
    InfAdic.obsFisco.Clear();
    obsFisco.Clear();
    signature.Clear();
}

QByteArray TCFe::GerarXML(bool ApenasTagsAplicacao) {
    TCFeW escritor(*this);
    escritor.Gerador.Opcoes.RetirarAcentos = RetirarAcentos;
    escritor.Gerador.Opcoes.RetirarEspacos = RetirarEspacos;
    escritor.Gerador.Opcoes.IdentarXML = IdentarXML;
    escritor.Gerador.Opcoes.TamanhoIdentacao = TamanhoIdentacao;
    escritor.Opcoes.AjustarTagNro = AjustarTagNro;
    escritor.GerarXml(ApenasTagsAplicacao);
    xmlOriginal_ = XmlComDeclaracaoUTF8(escritor.Gerador.ArquivoFormatoXML);
    return xmlOriginal_;
}

QByteArray TCFe::GetAsXMLString() {
    if (!xmlOriginal_.isEmpty()) return xmlOriginal_;
    return GerarXML(false);
}

void TCFe::SetXMLString(const QByteArray& AValue) {
    // A cut document still scans as a CF-e with fewer items or none: it is whole or refused.
    ExigirXmlBemFormadoBytes(AValue);
    TCFeR leitor(*this);
    leitor.Leitor.Arquivo = TextoXmlParaLeitura(AValue);
    leitor.LerXml();
    xmlOriginal_ = AValue;
}

bool TCFe::LoadFromFile(const QString& AFileName) {
    SetXMLString(LerArquivoEmLinhas(AFileName));
    NomeArquivo = AFileName;
    return true;
}

bool TCFe::LoadFromIni(const QString& IniArquivoOuString) {
    return CarregarCFeIni(*this, IniArquivoOuString);
}

bool TCFe::SaveToFile(const QString& AFileName) {
    const QByteArray xml = GetAsXMLString();
    if (!AFileName.isEmpty()) GravarArquivoBytes(AFileName, xml);
    NomeArquivo = AFileName;
    return true;
}

} // namespace qelt::fiscal::cfe

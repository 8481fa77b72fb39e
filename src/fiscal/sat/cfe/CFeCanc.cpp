#include "fiscal/sat/cfe/CFeCanc.h"

#include "fiscal/sat/cfe/CFeCancR.h"
#include "fiscal/sat/cfe/CFeCancW.h"
#include "fiscal/sat/cfe/CFeR.h"

namespace qelt::fiscal::cfe::canc {

TCFeCanc::TCFeCanc() {
    Clear();
}

void TCFeCanc::Clear() {
    infCFe = TInfCFe{};
    ide = Tide{};
    Emit = TEmit{};
    ClearSessao();
}

void TCFeCanc::ClearSessao() {
    xmlOriginal_.clear();
    NomeArquivo.clear();
    ide.cNF = 0;
    ide.nCFe = 0;
    ide.dhEmi = QDateTime();
    ide.cDV = 0;
    ide.assinaturaQRCODE.clear();
    Dest = TDest{};
    Total = TTotal{};
    InfAdic.obsFisco.Clear();
    signature.Clear();
}

QByteArray TCFeCanc::GerarXML(bool ApenasTagsAplicacao) {
    TCFeCancW escritor(*this);
    escritor.Gerador.Opcoes.RetirarAcentos = RetirarAcentos;
    escritor.Gerador.Opcoes.RetirarEspacos = RetirarEspacos;
    escritor.Gerador.Opcoes.IdentarXML = IdentarXML;
    escritor.Gerador.Opcoes.TamanhoIdentacao = TamanhoIdentacao;
    escritor.GerarXml(ApenasTagsAplicacao);
    // The text declares UTF-8, so its bytes are UTF-8 even with accents kept.
    xmlOriginal_ = escritor.Gerador.ArquivoFormatoXML.toUtf8();
    return xmlOriginal_;
}

QByteArray TCFeCanc::GetAsXMLString() {
    if (!xmlOriginal_.isEmpty()) return xmlOriginal_;
    return GerarXML(false);
}

void TCFeCanc::SetXMLString(const QByteArray& AValue) {
    TCFeCancR leitor(*this);
    leitor.Leitor.Arquivo = TextoXmlParaLeitura(AValue);
    leitor.LerXml();
    xmlOriginal_ = AValue;
}

bool TCFeCanc::LoadFromFile(const QString& AFileName) {
    SetXMLString(LerArquivoEmLinhas(AFileName));
    NomeArquivo = AFileName;
    return true;
}

bool TCFeCanc::SaveToFile(const QString& AFileName) {
    const QByteArray xml = GetAsXMLString();
    if (!AFileName.isEmpty()) GravarArquivoBytes(AFileName, xml);
    NomeArquivo = AFileName;
    return true;
}

bool TCFeCancR::LerXml() {
    CFeCanc.Clear();
    if (!Leitor.rExtrai(1, QStringLiteral("infCFe")).isEmpty()) {
        const QString grupo = Leitor.Grupo;
        Leitor.Grupo = grupo.left(grupo.indexOf(u'>') + 1);
        TInfCFe& inf = CFeCanc.infCFe;
        inf.ID = ChaveDoIdCFe(Leitor.rAtributo(QStringLiteral("Id")).toString());
        inf.versao = LerDecimalTolerante(Leitor.rAtributo(QStringLiteral("versao")).toString(), 0);
        inf.chCanc = Leitor.rAtributo(QStringLiteral("chCanc")).toString();
        Leitor.Grupo = grupo;
        // The first dEmi and hEmi of infCFe, which stand before ide.
        const qsizetype ide = grupo.indexOf(QLatin1String("<ide>"));
        Leitor.Grupo = ide < 0 ? grupo : grupo.left(ide);
        inf.dhEmi = LerDataHoraCFe(Leitor, QStringLiteral("dEmi"), QStringLiteral("hEmi"));
        Leitor.Grupo = grupo;
    }
    if (!Leitor.rExtrai(1, QStringLiteral("ide")).isEmpty()) {
        Tide& ide = CFeCanc.ide;
        ide.cUF = LerInteiroCFe(Leitor, QStringLiteral("cUF"));
        ide.cNF = LerInteiroCFe(Leitor, QStringLiteral("cNF"));
        ide.modelo = LerInteiroCFe(Leitor, QStringLiteral("mod"));
        ide.nserieSAT = LerInteiroCFe(Leitor, QStringLiteral("nserieSAT"));
        ide.nCFe = LerInteiroCFe(Leitor, QStringLiteral("nCFe"));
        ide.dhEmi = LerDataHoraCFe(Leitor, QStringLiteral("dEmi"), QStringLiteral("hEmi"));
        ide.cDV = LerInteiroCFe(Leitor, QStringLiteral("cDV"));
        ide.CNPJ = LerTextoCFe(Leitor, QStringLiteral("CNPJ"));
        ide.signAC = LerTextoCFe(Leitor, QStringLiteral("signAC"));
        ide.assinaturaQRCODE = LerTextoCFe(Leitor, QStringLiteral("assinaturaQRCODE"));
        ide.numeroCaixa = LerInteiroCFe(Leitor, QStringLiteral("numeroCaixa"));
    }
    if (!Leitor.rExtrai(1, QStringLiteral("emit")).isEmpty()) {
        TEmit& emitente = CFeCanc.Emit;
        emitente.CNPJ = Leitor.rCampoCNPJCPF();
        emitente.xNome = LerTextoCFe(Leitor, QStringLiteral("xNome"));
        emitente.xFant = LerTextoCFe(Leitor, QStringLiteral("xFant"));
        emitente.IE = LerTextoCFe(Leitor, QStringLiteral("IE"));
        emitente.IM = LerTextoCFe(Leitor, QStringLiteral("IM"));
        if (!Leitor.rExtrai(2, QStringLiteral("enderEmit")).isEmpty()) {
            TenderEmit& e = emitente.EnderEmit;
            e.xLgr = LerTextoCFe(Leitor, QStringLiteral("xLgr"));
            e.nro = LerTextoCFe(Leitor, QStringLiteral("nro"));
            e.xCpl = LerTextoCFe(Leitor, QStringLiteral("xCpl"));
            e.xBairro = LerTextoCFe(Leitor, QStringLiteral("xBairro"));
            e.xMun = LerTextoCFe(Leitor, QStringLiteral("xMun"));
            e.CEP = LerInteiroCFe(Leitor, QStringLiteral("CEP"));
        }
    }
    if (!Leitor.rExtrai(1, QStringLiteral("dest")).isEmpty()) CFeCanc.Dest.CNPJCPF = Leitor.rCampoCNPJCPF();
    if (!Leitor.rExtrai(1, QStringLiteral("total")).isEmpty())
        CFeCanc.Total.vCFe = LerDecimalCFe(Leitor, QStringLiteral("vCFe"));
    if (!Leitor.rExtrai(1, QStringLiteral("infAdic")).isEmpty()) {
        for (int n = 1; !Leitor.rExtrai(2, QStringLiteral("obsFisco"), QString(), n).isEmpty(); ++n) {
            TobsFiscoCollectionItem* obs = CFeCanc.InfAdic.obsFisco.New();
            obs->xCampo = Leitor.rAtributo(QStringLiteral("xCampo")).toString();
            obs->xTexto = LerTextoCFe(Leitor, QStringLiteral("xTexto"));
        }
    }
    Leitor.Grupo = Leitor.Arquivo;
    CFeCanc.signature.URI = Leitor.rAtributo(QStringLiteral("Reference URI=")).toString();
    CFeCanc.signature.DigestValue = LerTextoCFe(Leitor, QStringLiteral("DigestValue"));
    CFeCanc.signature.SignatureValue = LerTextoCFe(Leitor, QStringLiteral("SignatureValue"));
    CFeCanc.signature.X509Certificate = LerTextoCFe(Leitor, QStringLiteral("X509Certificate"));
    return true;
}

} // namespace qelt::fiscal::cfe::canc

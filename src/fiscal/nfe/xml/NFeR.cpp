// The frame of the NF-e reader and the header groups (ide to autXML).
#include "fiscal/nfe/xml/NFeR.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/modelo/ExcecaoNFe.h"
#include "platform/brasil/NumeroEstrito.h"

namespace qelt::fiscal::nfe {

namespace {

bool TemDigito(const QString& s) {
    for (QChar c : s)
        if (c.isDigit()) return true;
    return false;
}

} // namespace

int InteiroObrigatorioNFe(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) throw EVizeException(QStringLiteral("\"%1\" não é um número inteiro válido").arg(texto));
    return n;
}

QString TNFeR::Str(const QString& tag) const {
    return Campos.Str(tag);
}
QString TNFeR::Esp(const QString& tag) const {
    return Campos.Esp(tag);
}
int TNFeR::Int(const QString& tag) const {
    return Campos.Int(tag);
}
double TNFeR::Dec(const QString& tag) const {
    return Campos.Dec(tag);
}
QDateTime TNFeR::Dat(const QString& tag) const {
    return Campos.Dat(tag);
}
QDateTime TNFeR::DatHor(const QString& tag) const {
    return Campos.DatHor(tag);
}
QDateTime TNFeR::Hor(const QString& tag) const {
    return Campos.Hor(tag);
}

bool TNFeR::LerXml() {
    Leitor.Grupo = Leitor.Arquivo;
    LerIdentificacao();
    LerIde();
    LerEmit();
    LerAvulsa();
    LerDest();
    LerLocais();
    LerAutXML();
    LerItens();
    LerTotal();
    LerTransp();
    LerCobr();
    LerPag();
    LerInfAdic();
    LerGruposFinais();
    LerAssinatura();
    LerAgropecuario();
    LerProtNFe();
    // A note without its required groups would be listed or written back without them.
    if (!ExigirGrupos) return true;
    if (!NFe.Ide.dEmi.isValid())
        throw EVizeNFeException(
            QStringLiteral("Grupo <ide> sem <%1> na NF-e")
                .arg(NFe.infNFe.Versao >= 3.00 ? QStringLiteral("dhEmi") : QStringLiteral("dEmi")));
    if (NFe.Emit.CNPJCPF.isEmpty() && NFe.Emit.xNome.isEmpty())
        throw EVizeNFeException(QStringLiteral("Grupo <emit> não encontrado na NF-e"));
    if (NFe.Det.Count() == 0)
        throw EVizeNFeException(QStringLiteral("NF-e sem itens: grupo <det> não encontrado"));
    return true;
}

void TNFeR::LerIdentificacao() {
    // A wrapper's own versao in front of infNFe is passed over by the attribute look-up.
    NFe.infNFe.ID = Leitor.rAtributo(QStringLiteral("Id="), QStringLiteral("infNFe")).toString();
    if (!TemDigito(NFe.infNFe.ID)) throw EVizeException(QStringLiteral("Não encontrei o atributo: Id"));
    QString versao = Leitor.rAtributo(QStringLiteral("versao="), QStringLiteral("infNFe")).toString();
    versao.replace(u',', u'.');
    bool ok = false;
    const double v = versao.toDouble(&ok);
    if (!ok) throw EVizeException(QStringLiteral("Não encontrei o atributo: versao"));
    NFe.infNFe.Versao = v;
    versao_ = v;
}

void TNFeR::LerIde() {
    if (!Extrair(1, QStringLiteral("ide")))
        throw EVizeException(QStringLiteral("Grupo <ide> não encontrado na NF-e"));
    // An empty ide would be written back with an emission time of bare offset, which no
    // reader takes.
    if (Leitor.Grupo.indexOf(u'<', Leitor.Grupo.indexOf(u'>') + 1) == Leitor.Grupo.lastIndexOf(u'<'))
        throw EVizeException(QStringLiteral("Grupo <ide> vazio na NF-e"));
    TIde& ide = NFe.Ide;
    bool ok = false;
    ide.cUF = Int(QStringLiteral("cUF"));
    ide.cNF = Int(QStringLiteral("cNF"));
    // -2 keeps code 0 when the key is built again (0 and -1 would draw a new code).
    if (ide.cNF == 0) ide.cNF = -2;
    ide.natOp = Str(QStringLiteral("natOp"));
    ide.indPag = StrToIndPag(ok, Str(QStringLiteral("indPag")));
    ide.modelo = Int(QStringLiteral("mod"));
    ide.serie = Int(QStringLiteral("serie"));
    ide.nNF = Int(QStringLiteral("nNF"));
    if (versao_ >= 3.00) {
        ide.dEmi = DatHor(QStringLiteral("dhEmi"));
        ide.dSaiEnt = DatHor(QStringLiteral("dhSaiEnt"));
    } else {
        ide.dEmi = Dat(QStringLiteral("dEmi"));
        ide.dSaiEnt = Dat(QStringLiteral("dSaiEnt"));
        ide.hSaiEnt = Hor(QStringLiteral("hSaiEnt"));
    }
    ide.tpNF = StrToTpNF(ok, Str(QStringLiteral("tpNF")));
    if (versao_ >= 3.00) ide.idDest = StrToIdDest(ok, Str(QStringLiteral("idDest")));
    ide.cMunFG = Int(QStringLiteral("cMunFG"));
    ide.tpImp = StrToTpImp(ok, Str(QStringLiteral("tpImp")));
    ide.tpEmis = StrToTpEmis(ok, Str(QStringLiteral("tpEmis")));
    ide.cDV = Int(QStringLiteral("cDV"));
    ide.tpAmb = StrToTpAmb(ok, Str(QStringLiteral("tpAmb")));
    ide.finNFe = StrToFinNFe(ok, Str(QStringLiteral("finNFe")));
    if (versao_ >= 3.00) {
        ide.indFinal = StrToIndFinal(ok, Str(QStringLiteral("indFinal")));
        ide.indPres = StrToIndPres(ok, Str(QStringLiteral("indPres")));
    }
    if (versao_ >= 4.00) ide.indIntermed = StrToIndIntermed(ok, Str(QStringLiteral("indIntermed")));
    ide.procEmi = StrToProcEmi(ok, Str(QStringLiteral("procEmi")));
    ide.verProc = Str(QStringLiteral("verProc"));
    ide.dhCont = DatHor(QStringLiteral("dhCont"));
    ide.xJust = Str(QStringLiteral("xJust"));
    LerNFref();
}

void TNFeR::LerNFref() {
    TNFrefCollection& lista = NFe.Ide.NFref;
    lista.Clear();
    bool ok = false;
    for (int n = 1; Extrair(2, QStringLiteral("NFref"), n); ++n) {
        TNFrefCollectionItem& r = *lista.New();
        r.refNFe = Esp(QStringLiteral("refNFe"));
        r.refNFeSig = Esp(QStringLiteral("refNFeSig"));
        if (!Esp(QStringLiteral("refNF")).trimmed().isEmpty()) {
            r.RefNF.cUF = Int(QStringLiteral("cUF"));
            r.RefNF.AAMM = Esp(QStringLiteral("AAMM"));
            r.RefNF.CNPJ = Esp(QStringLiteral("CNPJ"));
            r.RefNF.modelo = Int(QStringLiteral("mod"));
            r.RefNF.serie = Int(QStringLiteral("serie"));
            r.RefNF.nNF = Int(QStringLiteral("nNF"));
        }
        if (!Esp(QStringLiteral("refNFP")).trimmed().isEmpty()) {
            r.RefNFP.cUF = Int(QStringLiteral("cUF"));
            r.RefNFP.AAMM = Esp(QStringLiteral("AAMM"));
            r.RefNFP.CNPJCPF = CNPJCPF();
            r.RefNFP.IE = Esp(QStringLiteral("IE"));
            r.RefNFP.modelo = QString::number(Int(QStringLiteral("mod")));
            r.RefNFP.serie = Int(QStringLiteral("serie"));
            r.RefNFP.nNF = Int(QStringLiteral("nNF"));
        }
        r.refCTe = Esp(QStringLiteral("refCTe"));
        r.RefECF.modelo = StrToModECFRef(ok, Str(QStringLiteral("mod")));
        r.RefECF.nECF = Str(QStringLiteral("nECF"));
        r.RefECF.nCOO = Str(QStringLiteral("nCOO"));
    }
}

void TNFeR::LerEmit() {
    if (!Extrair(1, QStringLiteral("emit"))) return;
    TEmit& e = NFe.Emit;
    bool ok = false;
    e.CNPJCPF = CNPJCPF();
    e.xNome = Str(QStringLiteral("xNome"));
    e.xFant = Str(QStringLiteral("xFant"));
    e.IE = Str(QStringLiteral("IE"));
    e.IEST = Str(QStringLiteral("IEST"));
    e.IM = Str(QStringLiteral("IM"));
    e.CNAE = Str(QStringLiteral("CNAE"));
    e.CRT = StrToCRT(ok, Str(QStringLiteral("CRT")));
    if (!Extrair(2, QStringLiteral("enderEmit"))) return;
    TenderEmit& d = e.EnderEmit;
    d.xLgr = Str(QStringLiteral("xLgr"));
    d.nro = Str(QStringLiteral("nro"));
    d.xCpl = Str(QStringLiteral("xCpl"));
    d.xBairro = Str(QStringLiteral("xBairro"));
    d.cMun = Int(QStringLiteral("cMun"));
    d.xMun = Str(QStringLiteral("xMun"));
    d.UF = Str(QStringLiteral("UF"));
    d.CEP = Int(QStringLiteral("CEP"));
    d.cPais = Int(QStringLiteral("cPais"));
    if (d.cPais == 0) d.cPais = kCodigoPaisBrasil;
    d.xPais = Str(QStringLiteral("xPais"));
    if (d.xPais.isEmpty()) d.xPais = QStringLiteral("BRASIL");
    d.fone = Str(QStringLiteral("fone"));
}

void TNFeR::LerAvulsa() {
    if (!Extrair(1, QStringLiteral("avulsa"))) return;
    TAvulsa& a = NFe.Avulsa;
    a.CNPJ = Str(QStringLiteral("CNPJ"));
    a.xOrgao = Str(QStringLiteral("xOrgao"));
    a.matr = Str(QStringLiteral("matr"));
    a.xAgente = Str(QStringLiteral("xAgente"));
    a.fone = Str(QStringLiteral("fone"));
    a.UF = Str(QStringLiteral("UF"));
    a.nDAR = Str(QStringLiteral("nDAR"));
    a.dEmi = Dat(QStringLiteral("dEmi"));
    a.vDAR = Dec(QStringLiteral("vDAR"));
    a.repEmi = Str(QStringLiteral("repEmi"));
    a.dPag = Dat(QStringLiteral("dPag"));
}

void TNFeR::LerDest() {
    TDest& d = NFe.Dest;
    if (!Extrair(1, QStringLiteral("dest"))) {
        d.indIEDest = inNaoContribuinte;
        return;
    }
    bool ok = false;
    d.CNPJCPF = CNPJCPF();
    if (versao_ >= 3.00) d.idEstrangeiro = Str(QStringLiteral("idEstrangeiro"));
    d.xNome = Str(QStringLiteral("xNome"));
    if (versao_ >= 3.00) d.indIEDest = StrToIndIEDest(ok, Str(QStringLiteral("indIEDest")));
    d.IE = Str(QStringLiteral("IE"));
    d.ISUF = Str(QStringLiteral("ISUF"));
    if (versao_ >= 3.00) d.IM = Str(QStringLiteral("IM"));
    d.Email = Str(QStringLiteral("email"));
    if (!Extrair(2, QStringLiteral("enderDest"))) return;
    TEnderDest& e = d.EnderDest;
    e.xLgr = Str(QStringLiteral("xLgr"));
    e.nro = Str(QStringLiteral("nro"));
    e.xCpl = Str(QStringLiteral("xCpl"));
    e.xBairro = Str(QStringLiteral("xBairro"));
    e.cMun = Int(QStringLiteral("cMun"));
    e.xMun = Str(QStringLiteral("xMun"));
    e.UF = Str(QStringLiteral("UF"));
    e.CEP = Int(QStringLiteral("CEP"));
    e.cPais = Int(QStringLiteral("cPais"));
    if (e.cPais == 0) e.cPais = kCodigoPaisBrasil;
    e.xPais = Str(QStringLiteral("xPais"));
    if (e.xPais.isEmpty()) e.xPais = QStringLiteral("BRASIL");
    e.fone = Str(QStringLiteral("fone"));
}

void TNFeR::LerLocais() {
    auto ler = [this](auto& l) {
        l.CNPJCPF = CNPJCPF();
        l.xNome = Str(QStringLiteral("xNome"));
        l.xLgr = Str(QStringLiteral("xLgr"));
        l.nro = Str(QStringLiteral("nro"));
        l.xCpl = Str(QStringLiteral("xCpl"));
        l.xBairro = Str(QStringLiteral("xBairro"));
        l.cMun = Int(QStringLiteral("cMun"));
        l.xMun = Str(QStringLiteral("xMun"));
        l.UF = Str(QStringLiteral("UF"));
        l.CEP = Int(QStringLiteral("CEP"));
        l.cPais = Int(QStringLiteral("cPais"));
        l.xPais = Str(QStringLiteral("xPais"));
        l.fone = Str(QStringLiteral("fone"));
        l.Email = Str(QStringLiteral("email"));
        l.IE = Str(QStringLiteral("IE"));
    };
    if (Extrair(1, QStringLiteral("retirada"))) ler(NFe.Retirada);
    if (Extrair(1, QStringLiteral("entrega"))) ler(NFe.Entrega);
}

void TNFeR::LerAutXML() {
    NFe.autXML.Clear();
    for (int n = 1; Extrair(1, QStringLiteral("autXML"), n); ++n)
        NFe.autXML.New()->CNPJCPF = CNPJCPF();
}

} // namespace qelt::fiscal::nfe

#include "fiscal/nfe/ini/SecoesIni.h"

#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/CamposIniNFe.h"

#include <algorithm>

namespace qelt::fiscal::nfe {

namespace {
using T = TCampoIni;
inline T Txt(const char* c, QString& f) {
    return TextoIni(QString::fromLatin1(c), f);
}
inline T Int(const char* c, int& f, const char* p = "0", int digitos = 0) {
    return InteiroCampoIni(QString::fromLatin1(c), f, QString::fromLatin1(p), digitos);
}
inline T Dec(const char* c, double& f, bool duplo = false) {
    return DecimalCampoIni(QString::fromLatin1(c), f, duplo);
}
inline QString L(const char* c) {
    return QString::fromLatin1(c);
}

void MoverAntesIdeIni(TCamposIni& r, QStringView chave, QStringView antes) {
    auto pos = [&r](QStringView k) {
        return std::find_if(r.begin(), r.end(), [k](const TCampoIni& c) { return c.chave == k; });
    };
    const auto de = pos(chave), para = pos(antes);
    if (de > para) std::rotate(para, de, de + 1);
}

// The issuer's and the recipient's address keys, with the names of the older files.
void AcrescentarEnderecoIdeIni(TCamposIni& r, TCamposIni endereco, int& cPais) {
    CampoIniDe(endereco, u"xLgr").Tambem(L("Logradouro"));
    CampoIniDe(endereco, u"nro").Tambem(L("Numero")).SoNaoVazio();
    CampoIniDe(endereco, u"xCpl").Tambem(L("Complemento")).SoNaoVazio();
    CampoIniDe(endereco, u"xBairro").Tambem(L("Bairro"));
    CampoIniDe(endereco, u"cMun").Tambem(L("CidadeCod"));
    CampoIniDe(endereco, u"xMun").Tambem(L("Cidade"));
    InteiroPadraoIni(endereco, u"cPais", cPais, "1058").Tambem(L("PaisCod"));
    CampoIniDe(endereco, u"xPais").Tambem(L("Pais")).Padrao(L("BRASIL"));
    r.insert(r.end(), endereco.begin(), endereco.end());
}
} // namespace

TCamposIni CamposInfNFeIni(TinfNFe& g, const QString& versaoPadrao) {
    TCampoIni id = Txt("ID", g.ID);
    id.SoEscrita();
    TCampoIni versao = Dec("versao", g.Versao, true).Padrao(versaoPadrao).Escreve(L("Versao"));
    return {id, versao};
}

TCamposIni CamposIdeIni(TIde& g) {
    TCamposIni r = CamposIniNFe(CamposIde(), g);
    CampoIniDe(r, u"cUF").SoEscrita();
    CampoIniDe(r, u"cNF").Tambem(L("Codigo"));
    CampoIniDe(r, u"natOp").Tambem(L("NaturezaOperacao"));
    CampoIniDe(r, u"indPag").Padrao(L("0")).Tambem(L("FormaPag"));
    InteiroPadraoIni(r, u"mod", g.modelo, "65").Tambem(L("Modelo")).Escreve(L("Modelo"));
    InteiroPadraoIni(r, u"Serie", g.serie, "1");
    InteiroPadraoIni(r, u"nNF", g.nNF, "0", 9).Tambem(L("Numero"));
    // the times are carried whole, under the names of every layout
    CampoIniDe(r, u"dhEmi").Tambem(L("dEmi")).Tambem(L("Emissao"));
    CampoIniDe(r, u"dhSaiEnt").Tambem(L("dSaiEnt")).Tambem(L("Saida"));
    CampoIniDe(r, u"hSaiEnt").SoLeitura();
    CampoIniDe(r, u"tpNF").Padrao(L("1")).Tambem(L("Tipo"));
    CampoIniDe(r, u"idDest").Padrao(L("1"));
    CampoIniDe(r, u"tpImp").Padrao(L("1"));
    CampoIniDe(r, u"tpEmis").Escreve(L("tpemis"));
    CampoIniDe(r, u"finNFe").Padrao(L("0")).Tambem(L("Finalidade"));
    CampoIniDe(r, u"indFinal").Padrao(L("0"));
    CampoIniDe(r, u"indPres").Padrao(L("0"));
    CampoIniDe(r, u"procEmi").Padrao(L("0"));
    CampoIniDe(r, u"verProc").Padrao(L("VIZeNFe"));
    CampoIniDe(r, u"dhCont").texto = [&g] { return DataHoraFixaTextoIni(g.dhCont); };
    // the environment has stood before the printing form in the file since its first form
    MoverAntesIdeIni(r, u"tpAmb", u"tpImp");
    r.insert(
        r.end(),
        {
            Int("cMunFGIBS", g.cMunFGIBS),
            CodigoEstritoIni(L("indMultaJuros"), g.indMultaJuros, StrToTindMultaJuros, TindMultaJurosToStr),
            CodigoEstritoIni(L("tpCompraGov"), g.gCompraGov.tpCompraGov, StrToTtpCompraGov, TtpCompraGovToStr)
                .SoNaoVazio(),
            Dec("pRedutor", g.gCompraGov.pRedutor, true),
            Txt("tipoNotaCredito", g.tipoNotaCredito),
        });
    return r;
}

TCamposIni CamposRefNFIni(TRefNF& g) {
    TCamposIni r = CamposIniNFe(CamposRefNF(), g);
    CampoIniDe(r, u"mod").Tambem(L("Modelo")).Escreve(L("Modelo"));
    return r;
}

TCamposIni CamposRefNFPIni(TRefNFP& g) {
    TCamposIni r = CamposIniNFe(CamposRefNFP(), g);
    CampoIniDe(r, u"CNPJ").Tambem(L("CPF")).Tambem(L("CNPJCPF"));
    CampoIniDe(r, u"mod").Tambem(L("Modelo")).Escreve(L("Modelo"));
    return r;
}

TCamposIni CamposRefECFIni(TRefECF& g) {
    TCamposIni r = CamposIniNFe(CamposRefECF(), g);
    CampoIniDe(r, u"mod").Tambem(L("ModECF"));
    return r;
}

TCamposIni CamposEmitIni(TEmit& g) {
    TCamposIni r = CamposIniNFe(CamposEmit(), g);
    CampoIniDe(r, u"CNPJ").Tambem(L("CNPJCPF")).Tambem(L("CPF")).Escreve(L("CNPJCPF"));
    CampoIniDe(r, u"xNome").Tambem(L("Razao"));
    CampoIniDe(r, u"xFant").Tambem(L("Fantasia"));
    CampoIniDe(r, u"CRT").Padrao(L("3"));
    AcrescentarEnderecoIdeIni(r, CamposIniNFe(CamposEnderEmit(), g.EnderEmit), g.EnderEmit.cPais);
    return r;
}

TCamposIni CamposAvulsaIni(TAvulsa& g) {
    return CamposIniNFe(CamposAvulsa(), g);
}

TCamposIni CamposDestIni(TDest& g) {
    TCamposIni r = CamposIniNFe(CamposDest(), g);
    CampoIniDe(r, u"CNPJ").Tambem(L("CNPJCPF")).Tambem(L("CPF")).Escreve(L("CNPJCPF"));
    CampoIniDe(r, u"xNome").Tambem(L("NomeRazao"));
    CampoIniDe(r, u"indIEDest").Padrao(L("1"));
    AcrescentarEnderecoIdeIni(r, CamposIniNFe(CamposEnderDest(), g.EnderDest), g.EnderDest.cPais);
    return r;
}

namespace {
// The places take their address keys as written by their first form; the rest is read only.
template <class G> TCamposIni CamposDoLocalIni(const TTabelaNFe<G>& t, G& g) {
    TCamposIni r = CamposIniNFe(t, g);
    CampoIniDe(r, u"CNPJ").Tambem(L("CPF")).Tambem(L("CNPJCPF")).Escreve(L("CNPJCPF"));
    InteiroPadraoIni(r, u"cPais", g.cPais, "1058").Tambem(L("PaisCod"));
    CampoIniDe(r, u"xPais").Tambem(L("Pais")).Padrao(L("BRASIL"));
    for (const char16_t* chave : {u"xNome", u"CEP", u"cPais", u"xPais", u"Fone", u"Email", u"IE"})
        CampoIniDe(r, chave).SoLeitura();
    return r;
}
} // namespace

TCamposIni CamposLocalIni(TLocal<TRetirada>& g) {
    return CamposDoLocalIni(CamposRetirada(), g);
}
TCamposIni CamposLocalIni(TLocal<TEntrega>& g) {
    return CamposDoLocalIni(CamposEntrega(), g);
}

} // namespace qelt::fiscal::nfe

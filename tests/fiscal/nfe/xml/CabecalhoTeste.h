/*
 * Builds on the base note from PreencherNota and lays the optional head data over it, for tests
 * that need those fields present. The caller owns the note and picks the layout version; the same
 * values are set whatever that version is. List entries are added with New(), which hands back the
 * new entry to be filled in place.
 */
#pragma once
#include "NotaTeste.h"

// A note whose head carries every group of the head: five kinds of reference, the tax
// office, a foreign delivery place and a pick-up place whose registration is "ISENTO",
// with the fields that are left out when empty filled.
namespace qelt::test {

inline void PreencherCabecalho(fiscal::nfe::TNFe& n, double versao) {
    using namespace fiscal::nfe;
    // Has to come first: the lines below add to the base note and replace some of its values, and
    // filling it later could undo them.
    PreencherNota(n, 55);
    n.infNFe.Versao = versao;
    n.Ide.indPag = ipPrazo;
    n.Ide.dSaiEnt = QDateTime(QDate(2026, 3, 11), QTime(8, 30, 0));
    // Only the time matters here; 1899-12-30 is day zero of Delphi's date type, used as the date
    // of a bare hour. The day itself is in dSaiEnt.
    n.Ide.hSaiEnt = QDateTime(QDate(1899, 12, 30), QTime(8, 30, 0));
    n.Ide.dhCont = QDateTime(QDate(2026, 3, 10), QTime(9, 15, 0));
    n.Ide.xJust = QStringLiteral("Falha de comunicacao com a SEFAZ de origem");
    n.Ide.indIntermed = iiOperacaoSemIntermediador;
    n.Ide.NFref.New()->refNFe = QStringLiteral("35260311222333000181550010000001231123456781");
    // Differs from the key above in a single digit, so a reader that swaps refNFe and refNFeSig is
    // noticed.
    n.Ide.NFref.New()->refNFeSig = QStringLiteral("35260311222333000181550010000001241123456781");
    // Each entry is filled completely before the next New(), so these references never have to
    // survive the growth of the list.
    TRefNF& nf = n.Ide.NFref.New()->RefNF;
    nf.cUF = 35;
    nf.AAMM = QStringLiteral("2602");
    // Punctuated, as is the telephone of Dest below, while the other documents and telephones here
    // are bare digits.
    nf.CNPJ = QStringLiteral("11.222.333/0001-81");
    nf.modelo = 1;
    nf.serie = 2;
    nf.nNF = 345;
    TRefNFP& nfp = n.Ide.NFref.New()->RefNFP;
    nfp.cUF = 31;
    nfp.AAMM = QStringLiteral("2601");
    // Eleven digits make this a CPF; the same kind of field in Retirada holds a CNPJ of fourteen.
    nfp.CNPJCPF = QStringLiteral("12345678909");
    nfp.IE = QStringLiteral("0620001234");
    nfp.modelo = QStringLiteral("04");
    nfp.serie = 1;
    nfp.nNF = 77;
    n.Ide.NFref.New()->refCTe = QStringLiteral("35260311222333000181570010000000011000000010");
    TRefECF& ecf = n.Ide.NFref.New()->RefECF;
    ecf.modelo = ECFModRef2D;
    ecf.nECF = QStringLiteral("001");
    ecf.nCOO = QStringLiteral("004567");
    // The ampersand has to be escaped in XML and restored on reading.
    n.Emit.xFant = QStringLiteral("LOJA & CIA");
    n.Emit.IEST = QStringLiteral("123456789");
    n.Emit.IM = QStringLiteral("1234567");
    n.Emit.CNAE = QStringLiteral("4711302");
    n.Emit.EnderEmit.xCpl = QStringLiteral("SALA 2");
    TAvulsa& a = n.Avulsa;
    a.CNPJ = QStringLiteral("46377222000129");
    a.xOrgao = QStringLiteral("SECRETARIA DA FAZENDA");
    a.matr = QStringLiteral("123456");
    a.xAgente = QStringLiteral("JOSE DA SILVA");
    a.fone = QStringLiteral("1122223333");
    a.UF = QStringLiteral("SP");
    a.nDAR = QStringLiteral("998877");
    a.dEmi = QDateTime(QDate(2026, 3, 9), QTime(0, 0));
    a.vDAR = 150.25;
    a.repEmi = QStringLiteral("DRT-1");
    a.dPag = QDateTime(QDate(2026, 3, 9), QTime(0, 0));
    n.Dest.ISUF = QStringLiteral("123456789");
    n.Dest.IM = QStringLiteral("7654321");
    n.Dest.Email = QStringLiteral("compras@cliente.com.br");
    n.Dest.EnderDest.xCpl = QStringLiteral("ANDAR 3");
    n.Dest.EnderDest.fone = QStringLiteral("(11) 4444-5555");
    TRetirada& r = n.Retirada;
    r.CNPJCPF = QStringLiteral("11222333000181");
    r.xNome = QStringLiteral("DEPOSITO CENTRAL");
    r.xLgr = QStringLiteral("RUA B");
    r.nro = QStringLiteral("20");
    r.xBairro = QStringLiteral("BRAS");
    r.cMun = 3550308;
    r.xMun = QStringLiteral("SAO PAULO");
    r.UF = QStringLiteral("SP");
    // Held as a number, so the leading zero is lost: this is the postal code 03001000, and text
    // output has to pad it to eight digits.
    r.CEP = 3001000;
    r.cPais = kCodigoPaisBrasil;
    r.xPais = QStringLiteral("BRASIL");
    r.fone = QStringLiteral("1155556666");
    r.Email = QStringLiteral("deposito@loja.com.br");
    // Equals "ISENTO" only once the surrounding spaces are trimmed.
    r.IE = QStringLiteral(" ISENTO ");
    TEntrega& e = n.Entrega;
    e.CNPJCPF = QStringLiteral("12345678909");
    e.xNome = QStringLiteral("CLIENTE NO EXTERIOR");
    e.xLgr = QStringLiteral("MAIN STREET");
    e.nro = QStringLiteral("1");
    e.xCpl = QStringLiteral("APT 9");
    e.xBairro = QStringLiteral("DOWNTOWN");
    // The city code of nines, the city name EXTERIOR and the state EX go together to mark an
    // address outside Brazil.
    e.cMun = 9999999;
    e.xMun = QStringLiteral("EXTERIOR");
    e.UF = QStringLiteral("EX");
    e.cPais = 2496;
    e.xPais = QStringLiteral("ESTADOS UNIDOS");
    e.IE = QStringLiteral("110042490114");
    n.autXML.New()->CNPJCPF = QStringLiteral("99888777000166");
    n.autXML.New()->CNPJCPF = QStringLiteral("12345678909");
}

} // namespace qelt::test

// Banco Industrial do Brasil: digits, bar code and printed fields, the CNAB 400 records of
// the ABC Brasil platform and their return, and the bank's code tables.
#include "collection/banks/industrial/BancoIndustrialBrasil.h"

#include "collection/BancoFactory.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoIndustrialBrasil, cobBancoIndustrialBrasil);

TVizeBancoIndustrialBrasil::TVizeBancoIndustrialBrasil(TVizeBanco* AOwner)
    : TVizeBancoPlataformaABC(AOwner, u"industrial") {
    // Replaces the CNAB 400 reading positions with the platform's, after the base has been
    // constructed.
    fpLeitura400 = PlataformaABC::Leitura400();
}

// Translates the short codes: "D" and "4" give "110", "6" gives "121", and any other carteira
// passes unchanged.
QString TVizeBancoIndustrialBrasil::CodigoCarteiraBanco(TVizeTitulo* ATitulo) {
    const QString& carteira = ATitulo->Carteira();
    return carteira == u"D" || carteira == u"4" ? u"110"_s : carteira == u"6" ? u"121"_s : carteira;
}

QString TVizeBancoIndustrialBrasil::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const QString& carteira = ATitulo->Carteira();
    // Tests the carteira as held in the title, not its translation, so it must already be "121" or
    // "110".
    if (carteira != u"121" && carteira != u"110")
        throw qelt::Exception(u"Carteira Inválida.\r\nUtilize \"121 ou 110\""_s);
    return TVizeBancoPlataformaABC::MontarCampoNossoNumero(ATitulo);
}

// Appends the detail, then the final beneficiary if there is one, then the NFe records. Each
// sequence is counted from the lines already present, so the order of the appends matters: a
// detail numbered 2 is followed by a beneficiary numbered 3.
void TVizeBancoIndustrialBrasil::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    aRemessa.append(
        PlataformaABC::Detalhe400(*this, *ATitulo, Cedente().CodigoCedente, qint64(aRemessa.size() + 1)));
    const QString tipo = ATitulo->Sacado.SacadoAvalista.Pessoa == pFisica ? u"03"_s : u"04"_s;
    const QString beneficiario =
        PlataformaABC::BeneficiarioFinal400(*ATitulo, tipo, qint64(aRemessa.size() + 1));
    // An empty text means the title has no such record; appending it would put a blank line in the
    // file and use up a number.
    if (!beneficiario.isEmpty()) aRemessa.append(beneficiario);
    if (ATitulo->ListaDadosNFe().Count() > 0) PlataformaABC::AcrescentarNFe400(*ATitulo, aRemessa);
}

void TVizeBancoIndustrialBrasil::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    PlataformaABC::LerCabecalho400(*this, ARetorno);
}

QStringView TVizeBancoIndustrialBrasil::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                              const TLeitura400&) {
    // The width follows the bank's maximum nosso número length, and the view is valid only as long
    // as ALinha.
    return CopyView(ALinha, 63, fpTamanhoMaximoNossoNum);
}

} // namespace qelt::collection

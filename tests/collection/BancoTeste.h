#pragma once
// A small layout used by the tests of the base: bank 999 with a fixed free field and
// one simple CNAB 400 detail per title, so the generic header, trailer and harness can
// be checked without any real bank.
#include "collection/BancoClass.h"
#include "collection/BoletoUtil.h"
#include "collection/Titulo.h"

namespace qelt::test::boleto {

using namespace qelt::collection;

class TBancoTeste : public TVizeBancoClass {
public:
    explicit TBancoTeste(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
        fpNumero = 999;
        fpDigito = 7;
        fpNome = QStringLiteral("Banco Teste");
        fpTamanhoMaximoNossoNum = 11;
        fpTamanhoCarteira = 3;
        fpCodParametroMovimento = QStringLiteral("MX");
        fpDensidadeGravacao = QStringLiteral("1600");
        fpLayoutVersaoArquivo = 89;
        fpLayoutVersaoLote = 45;
    }

    QString CampoLivre = QStringLiteral("0000001207113000900020618");
    QString DefineCampoLivreCodigoBarras(TVizeTitulo*) override { return CampoLivre; }

    // 1 type, 2-12 nosso número, 13 digit, 14-23 due date ddmmyyyy and 2 blanks,
    // 24-36 value in cents, 37-38 especie, 39-42 protest instruction, 43-394 blanks, 395-400 sequence.
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override {
        QString nossoNumero, digito;
        NossoNumeroEDigitoRemessa(ATitulo, nossoNumero, digito);
        QString linha = QStringLiteral("1") + CampoN(nossoNumero, 11) + digito +
                        CampoA(FormatarData(ATitulo->Vencimento(), QStringLiteral("ddmmyyyy")), 10) +
                        CampoZ(RoundHalfEven(ATitulo->ValorDocumento() * 100), 13) +
                        CampoN(DefineEspecieDoc(ATitulo), 2) + MontarInstrucoesProtesto400(ATitulo) +
                        CampoB(352) + CampoZ(aRemessa.size() + 1, 6);
        aRemessa.append(linha);
        const QString mensagens = MontaInstrucoesCNAB400(ATitulo, int(aRemessa.size()));
        if (!mensagens.isEmpty()) aRemessa.append(mensagens);
    }

    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override {
        // One short segment per title is enough for the trailer's counters.
        ++fpQtdRegsCobranca;
        fpQtdRegsLote += 1;
        fpVlrRegsCobranca += ATitulo->ValorDocumento();
        return CampoZ(fpNumero, 3) + QStringLiteral("00013") + CampoZ(fpQtdRegsLote, 5) +
               QStringLiteral("P") + CampoB(226);
    }
};

} // namespace qelt::test::boleto

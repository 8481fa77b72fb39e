// Banco Votorantim: bar code with the convênio, CNAB 400 header, detail and trailer, the
// CNAB 400 return and the bank's code tables.
#include "collection/banks/votorantim/BancoVotorantim.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoVotorantim, cobBancoVotorantim);

TVizeBancoVotorantim::TVizeBancoVotorantim(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"votorantim") {}

QString TVizeBancoVotorantim::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return Comum::DigitoModulo11(fpModulo, ATitulo->NossoNumero(), 9, u"1");
}

QString TVizeBancoVotorantim::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return PadLeft(ATitulo->NossoNumero().right(9), 9, u'0');
}

// The account is stored at the bank's width of 10: its last 8 digits are printed.
QString TVizeBancoVotorantim::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return PadLeft(c.Agencia().right(5), 5, u'0') + u" / "_s + PadLeft(c.Conta().right(8), 8, u'0') +
           CampoN(c.ContaDigito, 1);
}

QString TVizeBancoVotorantim::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString codigo = u"6559"_s + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + CampoN(Cedente().Convenio, 10) +
                           u"500"_s + PadLeft(ATitulo->NossoNumero().right(9), 10, u'0') + u"00"_s;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

void TVizeBancoVotorantim::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const char* especie = TextosDados::TextoDoCodigo(u"votorantim", u"Especies", t.EspecieDoc.trimmed());
    TRegistroCNAB registro(RegistroDaPasta(u"DetalheVotorantim"), Fontes(ATitulo));
    registro.Campo(u"titulo.nosso_numero", t.NossoNumero())
        .Campo(u"movimento", TextosDados::CodigoDoTipo(u"votorantim", u"kMovimentosVotorantim",
                                                       t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"titulo.documento", t.NumeroDocumento)
        .Campo(u"agencia", c.Agencia().right(5))
        .Campo(u"titulo.especie", especie ? QString::fromLatin1(especie) : u"01"_s)
        .Campo(u"instrucao.1", t.Instrucao1.trimmed())
        .Campo(u"instrucao.2", t.Instrucao2.trimmed())
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", t.DataDesconto)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", Comum::CodigoPessoa(s.Pessoa, u"03"))
        .Campo(u"sacado.endereco", Juntos(s.Logradouro.trimmed(), u" ", s.Numero.trimmed()))
        .Campo(u"sacado.cep", s.CEP)
        .Data(u"titulo.vencimento_repetido", t.Vencimento())
        .Campo(u"protesto.dias", t.DiasDeProtesto())
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(registro.Texto());
}

void TVizeBancoVotorantim::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString codigoCedente = Ler(header, u"RetornoHeader400", u"cedente.codigo").trimmed().toString();
    boleto.DataArquivo = DataDDMMYY(Ler(header, u"RetornoHeader400", u"arquivo.data"));
    boleto.NumeroArquivo = StrToIntDef(Ler(header, u"RetornoHeader400", u"arquivo.numero"), 0);
    if (!boleto.LeCedenteRetorno && codigoCedente != CampoN(cedente.CodigoCedente, 10))
        throw qelt::Exception(u"Código do Cedente do arquivo inválido "_s + codigoCedente);
    const QString detalhe = ARetorno.value(1);
    cedente.SetTipoInscricao(
        StrToIntDef(Ler(detalhe, u"Retorno400", u"cedente.tipo_inscricao"), 0) == 1 ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            cedente.SetCNPJCPF(Ler(detalhe, u"Retorno400", u"cedente.documento").toString());
        } catch (const qelt::Exception&) {
            // a document the beneficiary refuses is not taken
        }
        cedente.CodigoCedente = codigoCedente;
        cedente.SetAgencia(QString());
        cedente.AgenciaDigito.clear();
        cedente.SetConta(QString());
        cedente.ContaDigito.clear();
    }
}

void TVizeBancoVotorantim::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    const int ocorrencia = StrToIntDef(Ler(ALinha, u"Retorno400", u"ocorrencia"), 0);
    if (ocorrencia == 3 || ocorrencia == 16) {
        const QString motivos = Ler(ALinha, u"Retorno400", u"motivos").toString();
        // Four motives; a line cut short gives empty ones, as it always did.
        for (int k = 0; k < 8; k += 2) {
            const QString motivo = motivos.mid(k, 2);
            if (motivo == u"00") continue;
            AdicionarMotivo(t, motivo, StrToIntDef(motivo, 0));
        }
    }
    const QString especie = Ler(ALinha, u"Retorno400", u"titulo.especie").toString();
    const QString sigla =
        TextosDados::ColunaDoCodigo(u"votorantim", u"EspeciesRetorno", StrToIntDef(especie, -1), 1);
    t.EspecieDoc = sigla.isEmpty() ? especie : sigla;
}

} // namespace qelt::collection

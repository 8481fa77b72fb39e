// Pefisa: free field and digits, the 710-position CNAB 400 remittance of C6 Bank with
// Pefisa's values, its return and its code tables.
#include "collection/banks/pefisa/BancoPefisa.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoPefisa, cobBancoPefisa);

namespace {

// Pefisa's records: accents removed, then the letters upper-cased.
QString TextoPefisa(const QString& registro) {
    return MaiusculasAZ(TextoSemAcento(registro));
}

} // namespace

TVizeBancoPefisa::TVizeBancoPefisa(TVizeBanco* AOwner) : TVizeBancoPlataformaC6(AOwner, u"pefisa") {}

// One variant gets a message of its own; the wording for the others stays with the base class.
QString TVizeBancoPefisa::MensagemVarianteRecusada(TVarianteCNAB variante) const {
    return variante == vcRemessa240 ? u"Não implementado CNAB240"_s
                                    : TVizeBancoClass::MensagemVarianteRecusada(variante);
}

// The lookup ignores case, so "dm" and "DM" find the same row. A species without a row is returned
// as it was typed, not upper-cased.
QString TVizeBancoPefisa::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    const char* codigo =
        TextosDados::TextoDoCodigo(u"pefisa", u"kEspeciesPefisa", ATitulo->EspecieDoc.toUpper());
    return codigo ? QString::fromLatin1(codigo) : ATitulo->EspecieDoc;
}

// Prints a fixed "0", the carteira, the number at ten positions, a blank and the check digit, with
// no hyphen before the digit.
QString TVizeBancoPefisa::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return u"0"_s + ATitulo->Carteira() + CampoN(ATitulo->NossoNumero(), 10) + u' ' +
           CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoPefisa::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia() + u'/' + Cedente().CodigoCedente;
}

// Gives the fine as a percentage in either case. With MultaValorFixo the field PercentualMulta
// holds an amount, so 10.00 on 400.00 becomes 2.5; a face value of zero gives 0 and avoids the
// division.
double TVizeBancoPefisa::PercentualMultaRemessa(TVizeTitulo* ATitulo) {
    if (!ATitulo->MultaValorFixo) return ATitulo->PercentualMulta;
    return ATitulo->ValorDocumento() > 0 ? ATitulo->PercentualMulta / ATitulo->ValorDocumento() * 100 : 0;
}

void TVizeBancoPefisa::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    // The record itself is built by the shared C6 code; this structure carries the points in which
    // Pefisa's differs.
    PlataformaC6::TVariacao710 v;
    v.empresa = Cedente().CodigoTransmissao;
    v.aceite = CodigoAceiteAN(&t);
    // The percentage is rounded to a whole number without being scaled first: 2.4 goes as 2.
    v.multa = RoundHalfEven(PercentualMultaRemessa(&t));
    v.descontoComValor = false;
    v.parcialSoComDivergente = false;
    v.limitesEmPercentual = false;
    aRemessa.append(TextoPefisa(PlataformaC6::Detalhe710(*this, t, v, qint64(aRemessa.size() + 1))));
    // After the append, the size of the list equals the detail's own sequence number, which is
    // what MontaInstrucoesCNAB400 expects. With a header and one detail it receives 2 and numbers
    // the message record 3.
    const QString mensagem = MontaInstrucoesCNAB400(&t, int(aRemessa.size()));
    if (!mensagem.isEmpty()) aRemessa.append(mensagem);
}

// Returns an empty text when there is nothing to send, and the caller then adds no record; a blank
// line in the remittance would upset the numbering.
QString TVizeBancoPefisa::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    const QStringList& linhas = ATitulo->Mensagem;
    // The first message line isn't part of this record, so a title needs at least two lines to get
    // one.
    if (linhas.size() <= 1) return {};
    QString texto;
    // Takes the second to the fifth line at 80 positions each, 320 in all. A missing line still
    // occupies its 80 positions, so those after it keep their place.
    for (int i = 1; i <= 4; ++i)
        texto += CampoA(linhas.value(i), 80);
    return TextoPefisa(PlataformaC6::Mensagem400(*ATitulo, texto, nRegistro + 1));
}

void TVizeBancoPefisa::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    auto cabecalho = [&](QStringView chave) { return Ler(header, u"RetornoHeader400", chave).toString(); };
    const QString primeiro = ARetorno.value(1);
    const QString conta = cabecalho(u"cedente.conta").trimmed();
    // The company code is the account followed by its digit: account 12345 with digit 6 gives
    // "123456".
    const QString codigoEmpresa = conta + cabecalho(u"cedente.conta.dv");
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    // A date of zeros or blanks converts to 0 and leaves the stored date untouched.
    if (StrToInt64Def(cabecalho(u"arquivo.data"), 0) > 0)
        boleto.DataArquivo = DataDDMMYY(cabecalho(u"arquivo.data"));
    if (StrToInt64Def(cabecalho(u"credito.data"), 0) > 0)
        boleto.DataCreditoLanc = DataDDMMYY(cabecalho(u"credito.data"));
    const bool cpf = StrToIntDef(Ler(primeiro, u"Retorno400", u"cedente.tipo_inscricao"), 0) == 11;
    // The layout has separate keys for the two kinds of document, so the type has to be known
    // before the field is read.
    const QString documento =
        Ler(primeiro, u"Retorno400", cpf ? u"cedente.cpf" : u"cedente.documento").toString();
    // When the beneficiary isn't to be taken from the file, the code must equal both the
    // transmission code and the configured account with its digit. A difference in either one
    // stops the reading.
    if (!boleto.LeCedenteRetorno && (codigoEmpresa != cedente.CodigoTransmissao ||
                                     codigoEmpresa != cedente.Conta() + cedente.ContaDigito))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido"_s);
    cedente.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            cedente.SetCNPJCPF(documento);
        } catch (const qelt::Exception&) {
            // a document the beneficiary refuses is not taken
        }
        cedente.CodigoCedente = cabecalho(u"cedente.codigo").trimmed();
        // Name and agency are emptied so that those of the former beneficiary don't remain beside
        // the new account.
        cedente.Nome.clear();
        cedente.SetAgencia(QString());
        cedente.AgenciaDigito.clear();
        cedente.SetConta(conta);
        cedente.ContaDigito = cabecalho(u"cedente.conta.dv");
        cedente.CodigoTransmissao = codigoEmpresa;
    }
}

void TVizeBancoPefisa::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    // only two blanks read as none: a cut line stops the file
    const auto numero = [](QString& motivo) {
        // The motive is changed through the reference, so the caller of this lambda also sees "00"
        // in place of the blanks.
        if (motivo == u"  ") motivo = u"00"_s;
        return InteiroEstrito(motivo);
    };
    LerMotivos400(ALinha, *ATitulo, StrToIntDef(Ler(ALinha, u"Retorno400", u"ocorrencia"), 0), numero,
                  Posicao(u"Retorno400", u"protesto.aceite"), Posicao(u"Retorno400", u"motivos"));
}

} // namespace qelt::collection

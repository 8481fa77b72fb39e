/*
 * Declares one record type that holds all the texts of a debtor or receiver, and three thin
 * classes that decide which of them callers may use. The base keeps its accessors protected, and
 * the derived classes make their share public through using declarations. Storage, emptiness,
 * copying and JSON handling stay in the base and cover all nine texts, whatever a derived class
 * exposes.
 */
#pragma once
#include "pix/PixSchema.h"

namespace qelt::pix {

// Debtor and receiver records: nine texts, each written when not empty. The derived
// classes expose (and check) their share of them.
class TVizePIXDevedorRecebedorBase : public TVizePIXSchema {
public:
    explicit TVizePIXDevedorRecebedorBase(const QString& objectName);
    void Clear() override;
    bool IsEmpty() const override;
    // Takes the base type, so records of different derived classes can be assigned to each other.
    // All nine texts are copied, including those that the target class does not expose.
    void Assign(const TVizePIXDevedorRecebedorBase& source) { *this = source; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

    const QString& cpf() const { return cpf_; }
    void setCpf(const QString& value);
    const QString& cnpj() const { return cnpj_; }
    void setCnpj(const QString& value);
    const QString& nome() const { return nome_; }
    // Keeps the first 200 characters and drops the rest silently: a name of 250 characters loses
    // its last 50. The trade name, street and city setters do the same.
    void setNome(const QString& value) { nome_ = value.left(200); }
    const QString& nomeFantasia() const { return nomeFantasia_; }
    void setNomeFantasia(const QString& value) { nomeFantasia_ = value.left(200); }
    const QString& email() const { return email_; }
    // Defined in the source file with the setters for cpf, cnpj and uf, which all check their
    // value. A caller must expect them to raise, unlike the cutting setters.
    void setEmail(const QString& value);
    const QString& logradouro() const { return logradouro_; }
    void setLogradouro(const QString& value) { logradouro_ = value.left(200); }
    const QString& cidade() const { return cidade_; }
    void setCidade(const QString& value) { cidade_ = value.left(200); }
    const QString& cep() const { return cep_; }
    void setCep(const QString& value);
    const QString& uf() const { return uf_; }
    void setUf(const QString& value);

private:
    // Private even to the derived classes, which therefore have to go through the accessors and
    // their checks.
    QString cnpj_, cpf_, nome_, nomeFantasia_, email_, logradouro_, cidade_, cep_, uf_;
};

// Exposes the two document numbers and the name. A text outside this share, such as a city found
// in the JSON, is still read, counted by IsEmpty and written again.
class TVizePIXDevedor : public TVizePIXDevedorRecebedorBase {
public:
    explicit TVizePIXDevedor(const QString& objectName = QStringLiteral("devedor"))
        : TVizePIXDevedorRecebedorBase(objectName) {}
    using TVizePIXDevedorRecebedorBase::cnpj;
    using TVizePIXDevedorRecebedorBase::cpf;
    using TVizePIXDevedorRecebedorBase::nome;
    using TVizePIXDevedorRecebedorBase::setCnpj;
    using TVizePIXDevedorRecebedorBase::setCpf;
    using TVizePIXDevedorRecebedorBase::setNome;
};

// Adds the e-mail and address to what TVizePIXDevedor exposes. The trade name stays hidden here.
// The declarations name the base directly, since the accessors are protected there and not
// redeclared in between.
class TVizePIXDadosDevedor : public TVizePIXDevedor {
public:
    explicit TVizePIXDadosDevedor(const QString& objectName = QStringLiteral("devedor"))
        : TVizePIXDevedor(objectName) {}
    using TVizePIXDevedorRecebedorBase::cep;
    using TVizePIXDevedorRecebedorBase::cidade;
    using TVizePIXDevedorRecebedorBase::email;
    using TVizePIXDevedorRecebedorBase::logradouro;
    using TVizePIXDevedorRecebedorBase::setCep;
    using TVizePIXDevedorRecebedorBase::setCidade;
    using TVizePIXDevedorRecebedorBase::setEmail;
    using TVizePIXDevedorRecebedorBase::setLogradouro;
    using TVizePIXDevedorRecebedorBase::setUf;
    using TVizePIXDevedorRecebedorBase::uf;
};

// Differs from TVizePIXDadosDevedor in its default name "recebedor" and in exposing the trade name
// instead of the e-mail. It inherits the document numbers and the name from TVizePIXDevedor.
class TVizePIXDadosRecebedor : public TVizePIXDevedor {
public:
    explicit TVizePIXDadosRecebedor(const QString& objectName = QStringLiteral("recebedor"))
        : TVizePIXDevedor(objectName) {}
    using TVizePIXDevedorRecebedorBase::cep;
    using TVizePIXDevedorRecebedorBase::cidade;
    using TVizePIXDevedorRecebedorBase::logradouro;
    using TVizePIXDevedorRecebedorBase::nomeFantasia;
    using TVizePIXDevedorRecebedorBase::setCep;
    using TVizePIXDevedorRecebedorBase::setCidade;
    using TVizePIXDevedorRecebedorBase::setLogradouro;
    using TVizePIXDevedorRecebedorBase::setNomeFantasia;
    using TVizePIXDevedorRecebedorBase::setUf;
    using TVizePIXDevedorRecebedorBase::uf;
};

} // namespace qelt::pix

#include "Store.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "GroupWrites.h"
#include "Secrets.h"
#include "Sessions.h"

namespace orvak::server {
namespace {

// The schema, one step a migration. A step is never changed once it has shipped: a change is a new step. A step
// has statements for both databases, and may have statements for PostgreSQL alone and for SQLite alone.
struct Migration {
    const char* both;
    const char* postgres = nullptr;
    const char* sqlite = nullptr;
};

constexpr Migration migrations[] = {
    // 1: accounts, objects, boards and sign-in attempts.
    {R"(
    CREATE TABLE accounts (
        id TEXT PRIMARY KEY,
        email TEXT UNIQUE,
        service_id TEXT UNIQUE,
        password TEXT NOT NULL,
        display_name TEXT NOT NULL,
        created BIGINT NOT NULL);
    CREATE TABLE objects (
        collection TEXT NOT NULL,
        key TEXT NOT NULL,
        owner TEXT NOT NULL,
        value TEXT NOT NULL,
        read_permission INTEGER NOT NULL,
        write_permission INTEGER NOT NULL,
        updated BIGINT NOT NULL,
        PRIMARY KEY (collection, key, owner));
    CREATE TABLE records (
        board TEXT NOT NULL,
        owner TEXT NOT NULL,
        score BIGINT NOT NULL,
        subscore BIGINT NOT NULL,
        metadata TEXT NOT NULL,
        reached BIGINT NOT NULL,
        PRIMARY KEY (board, owner));
    CREATE INDEX records_by_rank ON records (board, score, reached, owner);
    CREATE TABLE record_counts (
        board TEXT NOT NULL,
        level INTEGER NOT NULL,
        bucket BIGINT NOT NULL,
        records BIGINT NOT NULL,
        PRIMARY KEY (board, level, bucket));
    CREATE TABLE attempts (
        kind TEXT NOT NULL,
        subject TEXT NOT NULL,
        at BIGINT NOT NULL);
    CREATE INDEX attempts_by_subject ON attempts (kind, subject, at);
    CREATE INDEX attempts_by_time ON attempts (at);
    CREATE TABLE exclusions (
        owner TEXT PRIMARY KEY,
        reason TEXT NOT NULL,
        administrator TEXT NOT NULL,
        at BIGINT NOT NULL)
    )"},
    // 2: a version for each object, so that a client writes only over the copy it last saw.
    {R"(
    ALTER TABLE objects ADD COLUMN version BIGINT NOT NULL DEFAULT 1
    )"},
    // 3: the limits count an account by a digest of its e-mail, no longer by the e-mail, which they needn't keep.
    {R"(
    DELETE FROM attempts WHERE kind = 'failure-account'
    )"},
    // 4: on PostgreSQL, many requests' object writes in one call (see GroupWrites): the rules of WriteObjects below,
    // each request in a block of its own that a refusal undoes alone. A request's row per object written, with its
    // version; or one row for the object that refused it: refusal 1 read-only, 2 moved on, with the version stored
    // (0: none).
    {"", R"(
    CREATE FUNCTION write_objects(writes JSONB, VARIADIC objectValues TEXT[])
    RETURNS TABLE (request INTEGER, item INTEGER, refusal INTEGER, version BIGINT)
    LANGUAGE plpgsql AS $body$
    #variable_conflict use_column
    DECLARE
        w RECORD;
        o RECORD;
        server BOOLEAN;
        stamp BIGINT;
        written BIGINT;
        objectValue TEXT;
        versions BIGINT[];
        refusedItem INTEGER;
        refusedAs INTEGER;
        storedVersion BIGINT;
        storedWrite INTEGER;
        nextValue INTEGER := 1;  -- where the next request's values begin
        firstValue INTEGER;
    BEGIN
        FOR w IN SELECT ordinality - 1 AS n, value AS body FROM jsonb_array_elements(writes) WITH ORDINALITY LOOP
            server := (w.body->>'server')::BOOLEAN;
            stamp := (w.body->>'now')::BIGINT;
            versions := '{}';
            firstValue := nextValue;
            nextValue := nextValue + jsonb_array_length(w.body->'objects');
            BEGIN
                FOR o IN SELECT ordinality - 1 AS n, value->>'collection' AS collection, value->>'key' AS key,
                        value->>'owner' AS owner, (value->>'read')::INTEGER AS read,
                        (value->>'write')::INTEGER AS write, (value->>'expected')::BIGINT AS expected
                        FROM jsonb_array_elements(w.body->'objects') WITH ORDINALITY LOOP
                    written := NULL;
                    objectValue := objectValues[firstValue + o.n];
                    IF o.expected IS NULL THEN
                        INSERT INTO objects AS t (collection, key, owner, value, read_permission, write_permission,
                            updated) VALUES (o.collection, o.key, o.owner, objectValue, o.read, o.write, stamp)
                        ON CONFLICT (collection, key, owner) DO UPDATE SET value = EXCLUDED.value,
                            read_permission = EXCLUDED.read_permission, write_permission = EXCLUDED.write_permission,
                            updated = EXCLUDED.updated, version = t.version + 1
                        WHERE t.write_permission <> 0 OR server
                        RETURNING t.version INTO written;
                    ELSIF o.expected = 0 THEN
                        INSERT INTO objects AS t (collection, key, owner, value, read_permission, write_permission,
                            updated) VALUES (o.collection, o.key, o.owner, objectValue, o.read, o.write, stamp)
                        ON CONFLICT (collection, key, owner) DO NOTHING
                        RETURNING t.version INTO written;
                    ELSE
                        UPDATE objects AS t SET value = objectValue, read_permission = o.read, write_permission = o.write,
                            updated = stamp, version = t.version + 1
                        WHERE t.collection = o.collection AND t.key = o.key AND t.owner = o.owner
                            AND t.version = o.expected AND (t.write_permission <> 0 OR server)
                        RETURNING t.version INTO written;
                    END IF;
                    IF written IS NULL THEN
                        storedVersion := NULL;
                        storedWrite := NULL;
                        SELECT t.version, t.write_permission INTO storedVersion, storedWrite FROM objects AS t
                            WHERE t.collection = o.collection AND t.key = o.key AND t.owner = o.owner;
                        refusedItem := o.n;
                        refusedAs := CASE WHEN storedWrite = 0 AND NOT server THEN 1 ELSE 2 END;
                        RAISE EXCEPTION 'refused' USING ERRCODE = 'OV409';
                    END IF;
                    versions := versions || written;
                END LOOP;
                FOR i IN 1 .. coalesce(array_length(versions, 1), 0) LOOP
                    request := w.n;
                    item := i - 1;
                    refusal := 0;
                    version := versions[i];
                    RETURN NEXT;
                END LOOP;
            EXCEPTION WHEN SQLSTATE 'OV409' THEN
                request := w.n;
                item := refusedItem;
                refusal := refusedAs;
                version := coalesce(storedVersion, 0);
                RETURN NEXT;
            END;
        END LOOP;
    END
    $body$
    )"},
    // 5: on PostgreSQL, values kept compressed by lz4 where the server has it, for a fraction of the work of its own
    // method (a save is 10 to 40 KB of JSON); a server without it keeps its own. Values written before stay as they
    // are.
    {"", R"(
    DO $body$ BEGIN
        ALTER TABLE objects ALTER COLUMN value SET COMPRESSION lz4;
    EXCEPTION WHEN feature_not_supported THEN NULL;
    END $body$
    )"},
    // 6: sessions that end. A row a session, from its sign-in: the generation of its latest refresh token, and when
    // it ended (0 while it lasts). Tokens made before it belong to no session, and are refused.
    {R"(
    CREATE TABLE sessions (
        id TEXT PRIMARY KEY,
        owner TEXT NOT NULL,
        generation BIGINT NOT NULL,
        ended BIGINT NOT NULL,
        renewed BIGINT NOT NULL);
    CREATE INDEX sessions_by_owner ON sessions (owner);
    CREATE INDEX sessions_by_renewal ON sessions (renewed)
    )"},
    // 7: on PostgreSQL, an exclusion record read as SaysExcluded reads it: "IsExcluded" a string that is "true" in
    // any case, blanks around it.
    {"", R"(
    CREATE FUNCTION says_excluded(record TEXT) RETURNS BOOLEAN
    LANGUAGE plpgsql IMMUTABLE AS $body$
    DECLARE
        flag JSONB;
    BEGIN
        flag := record::JSONB -> 'IsExcluded';
        RETURN coalesce(jsonb_typeof(flag) = 'string' AND lower(btrim(flag #>> '{}', E' \t\n\v\f\r')) = 'true', false);
    EXCEPTION WHEN others THEN
        RETURN false;  -- not JSON
    END
    $body$
    )"},
    // 8: on PostgreSQL, write_objects checks its writers' sessions itself, as a statement before it in the batch's
    // transaction did: refusal 3 a session that ended, 4 an account excluded. The function whole, as step 4 wrote it
    // but for that check: step 4 stays as it shipped, for the databases that run the steps from the first.
    {"", R"(
    CREATE OR REPLACE FUNCTION write_objects(writes JSONB, VARIADIC objectValues TEXT[])
    RETURNS TABLE (request INTEGER, item INTEGER, refusal INTEGER, version BIGINT)
    LANGUAGE plpgsql AS $body$
    #variable_conflict use_column
    DECLARE
        w RECORD;
        o RECORD;
        server BOOLEAN;
        stamp BIGINT;
        written BIGINT;
        objectValue TEXT;
        versions BIGINT[];
        refusedItem INTEGER;
        refusedAs INTEGER;
        storedVersion BIGINT;
        storedWrite INTEGER;
        writer TEXT;
        nextValue INTEGER := 1;  -- where the next request's values begin
        firstValue INTEGER;
    BEGIN
        FOR w IN SELECT ordinality - 1 AS n, value AS body FROM jsonb_array_elements(writes) WITH ORDINALITY LOOP
            server := (w.body->>'server')::BOOLEAN;
            stamp := (w.body->>'now')::BIGINT;
            versions := '{}';
            firstValue := nextValue;
            nextValue := nextValue + jsonb_array_length(w.body->'objects');
            -- The writer's session, in the batch's own transaction: a write after its sign-out's commit (3), or its
            -- account's exclusion (4), is refused whole. A call without a session checked it before.
            IF NOT server AND w.body ? 'session' THEN
                SELECT s.owner INTO writer FROM sessions AS s WHERE s.id = w.body->>'session' AND s.ended = 0;
                IF NOT FOUND OR says_excluded((SELECT t.value FROM objects AS t WHERE t.collection = 'ban'
                        AND t.key = 'exclusion' AND t.owner = writer)) THEN
                    request := w.n;
                    item := 0;
                    refusal := CASE WHEN writer IS NULL THEN 3 ELSE 4 END;
                    version := 0;
                    RETURN NEXT;
                    CONTINUE;
                END IF;
            END IF;
            BEGIN
                FOR o IN SELECT ordinality - 1 AS n, value->>'collection' AS collection, value->>'key' AS key,
                        value->>'owner' AS owner, (value->>'read')::INTEGER AS read,
                        (value->>'write')::INTEGER AS write, (value->>'expected')::BIGINT AS expected
                        FROM jsonb_array_elements(w.body->'objects') WITH ORDINALITY LOOP
                    written := NULL;
                    objectValue := objectValues[firstValue + o.n];
                    IF o.expected IS NULL THEN
                        INSERT INTO objects AS t (collection, key, owner, value, read_permission, write_permission,
                            updated) VALUES (o.collection, o.key, o.owner, objectValue, o.read, o.write, stamp)
                        ON CONFLICT (collection, key, owner) DO UPDATE SET value = EXCLUDED.value,
                            read_permission = EXCLUDED.read_permission, write_permission = EXCLUDED.write_permission,
                            updated = EXCLUDED.updated, version = t.version + 1
                        WHERE t.write_permission <> 0 OR server
                        RETURNING t.version INTO written;
                    ELSIF o.expected = 0 THEN
                        INSERT INTO objects AS t (collection, key, owner, value, read_permission, write_permission,
                            updated) VALUES (o.collection, o.key, o.owner, objectValue, o.read, o.write, stamp)
                        ON CONFLICT (collection, key, owner) DO NOTHING
                        RETURNING t.version INTO written;
                    ELSE
                        UPDATE objects AS t SET value = objectValue, read_permission = o.read, write_permission = o.write,
                            updated = stamp, version = t.version + 1
                        WHERE t.collection = o.collection AND t.key = o.key AND t.owner = o.owner
                            AND t.version = o.expected AND (t.write_permission <> 0 OR server)
                        RETURNING t.version INTO written;
                    END IF;
                    IF written IS NULL THEN
                        storedVersion := NULL;
                        storedWrite := NULL;
                        SELECT t.version, t.write_permission INTO storedVersion, storedWrite FROM objects AS t
                            WHERE t.collection = o.collection AND t.key = o.key AND t.owner = o.owner;
                        refusedItem := o.n;
                        refusedAs := CASE WHEN storedWrite = 0 AND NOT server THEN 1 ELSE 2 END;
                        RAISE EXCEPTION 'refused' USING ERRCODE = 'OV409';
                    END IF;
                    versions := versions || written;
                END LOOP;
                FOR i IN 1 .. coalesce(array_length(versions, 1), 0) LOOP
                    request := w.n;
                    item := i - 1;
                    refusal := 0;
                    version := versions[i];
                    RETURN NEXT;
                END LOOP;
            EXCEPTION WHEN SQLSTATE 'OV409' THEN
                request := w.n;
                item := refusedItem;
                refusal := refusedAs;
                version := coalesce(storedVersion, 0);
                RETURN NEXT;
            END;
        END LOOP;
    END
    $body$
    )"},
    // 9: the addresses an account was made or signed in from, a row each, so that an account keeps only its latest
    // ones; taken from the attempts that kept them as "address account", the account a digest of 64 characters.
    {R"(
    CREATE TABLE known_addresses (
        account TEXT NOT NULL,
        address TEXT NOT NULL,
        at BIGINT NOT NULL,
        PRIMARY KEY (account, address));
    CREATE INDEX known_addresses_by_time ON known_addresses (at);
    INSERT INTO known_addresses (account, address, at)
        SELECT substr(subject, length(subject) - 63), substr(subject, 1, length(subject) - 65), max(at)
        FROM attempts WHERE kind = 'own-address' GROUP BY subject;
    DELETE FROM attempts WHERE kind = 'own-address'
    )"},
    // 10: on SQLite, each value's length in bytes, kept as it is written: SQLite reads a text whole to tell its
    // length, where a read must learn it before it holds the value. A column that SQLite computes can only be added
    // to a table made anew. PostgreSQL tells a stored value's length from its header.
    {"", nullptr, R"(
    CREATE TABLE objects_measured (
        collection TEXT NOT NULL,
        key TEXT NOT NULL,
        owner TEXT NOT NULL,
        value TEXT NOT NULL,
        read_permission INTEGER NOT NULL,
        write_permission INTEGER NOT NULL,
        updated BIGINT NOT NULL,
        version BIGINT NOT NULL DEFAULT 1,
        value_bytes INTEGER GENERATED ALWAYS AS (length(CAST(value AS BLOB))) STORED,
        PRIMARY KEY (collection, key, owner));
    INSERT INTO objects_measured (collection, key, owner, value, read_permission, write_permission, updated, version)
        SELECT collection, key, owner, value, read_permission, write_permission, updated, version FROM objects;
    DROP TABLE objects;
    ALTER TABLE objects_measured RENAME TO objects
    )"},
    // 11: what each account's objects take (ObjectRowBytes), kept by the objects' own triggers in each write's
    // transaction, whatever writes them; counted from the objects already there. On PostgreSQL, write_objects refuses
    // a session's write that would take its account past the `most` bytes that the write names (refusal 5, the bytes
    // in `version`): the function whole, as step 8 wrote it but for that.
    {R"(
    CREATE TABLE stored_bytes (
        owner TEXT PRIMARY KEY,
        bytes BIGINT NOT NULL)
    )",
     R"(
    CREATE FUNCTION count_stored_bytes() RETURNS TRIGGER
    LANGUAGE plpgsql AS $body$
    BEGIN
        IF TG_OP = 'UPDATE' AND OLD.owner = NEW.owner THEN
            UPDATE stored_bytes SET bytes = bytes + octet_length(NEW.value) - octet_length(OLD.value)
                WHERE owner = NEW.owner;
            RETURN NULL;
        END IF;
        IF TG_OP <> 'INSERT' THEN
            UPDATE stored_bytes SET bytes = bytes - octet_length(OLD.value) - 512 WHERE owner = OLD.owner;
        END IF;
        IF TG_OP <> 'DELETE' THEN
            INSERT INTO stored_bytes AS b (owner, bytes) VALUES (NEW.owner, octet_length(NEW.value) + 512)
                ON CONFLICT (owner) DO UPDATE SET bytes = b.bytes + EXCLUDED.bytes;
        END IF;
        RETURN NULL;
    END
    $body$;
    CREATE TRIGGER objects_stored_bytes AFTER INSERT OR UPDATE OR DELETE ON objects
        FOR EACH ROW EXECUTE FUNCTION count_stored_bytes();
    INSERT INTO stored_bytes (owner, bytes) SELECT owner, sum(octet_length(value) + 512) FROM objects GROUP BY owner;
    CREATE OR REPLACE FUNCTION write_objects(writes JSONB, VARIADIC objectValues TEXT[])
    RETURNS TABLE (request INTEGER, item INTEGER, refusal INTEGER, version BIGINT)
    LANGUAGE plpgsql AS $body$
    #variable_conflict use_column
    DECLARE
        w RECORD;
        o RECORD;
        server BOOLEAN;
        stamp BIGINT;
        written BIGINT;
        objectValue TEXT;
        versions BIGINT[];
        refusedItem INTEGER;
        refusedAs INTEGER;
        storedVersion BIGINT;
        storedWrite INTEGER;
        writer TEXT;
        bytesBefore BIGINT;
        bytesAfter BIGINT;
        nextValue INTEGER := 1;  -- where the next request's values begin
        firstValue INTEGER;
    BEGIN
        FOR w IN SELECT ordinality - 1 AS n, value AS body FROM jsonb_array_elements(writes) WITH ORDINALITY LOOP
            server := (w.body->>'server')::BOOLEAN;
            stamp := (w.body->>'now')::BIGINT;
            versions := '{}';
            firstValue := nextValue;
            nextValue := nextValue + jsonb_array_length(w.body->'objects');
            -- The writer's session, in the batch's own transaction: a write after its sign-out's commit (3), or its
            -- account's exclusion (4), is refused whole. A call without a session checked it before.
            IF NOT server AND w.body ? 'session' THEN
                SELECT s.owner INTO writer FROM sessions AS s WHERE s.id = w.body->>'session' AND s.ended = 0;
                IF NOT FOUND OR says_excluded((SELECT t.value FROM objects AS t WHERE t.collection = 'ban'
                        AND t.key = 'exclusion' AND t.owner = writer)) THEN
                    request := w.n;
                    item := 0;
                    refusal := CASE WHEN writer IS NULL THEN 3 ELSE 4 END;
                    version := 0;
                    RETURN NEXT;
                    CONTINUE;
                END IF;
            END IF;
            BEGIN
                -- A session's write (the one kind that has `most`) may take its account's stored bytes up to `most`,
                -- or keep them where they were. What it would take them to is worked out before it is written, from
                -- each object's last value in the write in place of what is stored, so that a write past the bound
                -- costs no more than its reading; and what the triggers counted is looked at once it is written.
                IF w.body ? 'most' THEN
                    bytesBefore := coalesce((SELECT b.bytes FROM stored_bytes AS b WHERE b.owner = writer), 0);
                    -- As if every object were new, the most it could take them to: only past the bound is what is
                    -- stored read, to take it off.
                    SELECT bytesBefore + coalesce(sum(octet_length(objectValues[firstValue + i]) + 512), 0)
                        INTO bytesAfter FROM generate_series(0, jsonb_array_length(w.body->'objects') - 1) AS i;
                    IF bytesAfter > (w.body->>'most')::BIGINT THEN
                        SELECT bytesBefore + coalesce(sum(octet_length(objectValues[firstValue + named.n]) + 512), 0)
                                - coalesce(sum(octet_length(t.value) + 512), 0) INTO bytesAfter
                            FROM (SELECT DISTINCT ON (value->>'collection', value->>'key') ordinality - 1 AS n,
                                        value->>'collection' AS collection, value->>'key' AS key
                                    FROM jsonb_array_elements(w.body->'objects') WITH ORDINALITY
                                    ORDER BY value->>'collection', value->>'key', ordinality DESC) AS named
                            LEFT JOIN objects AS t ON t.collection = named.collection AND t.key = named.key
                                AND t.owner = writer;
                        IF bytesAfter > (w.body->>'most')::BIGINT AND bytesAfter > bytesBefore THEN
                            refusedItem := 0;
                            refusedAs := 5;
                            storedVersion := bytesAfter;
                            RAISE EXCEPTION 'refused' USING ERRCODE = 'OV409';
                        END IF;
                    END IF;
                END IF;
                FOR o IN SELECT ordinality - 1 AS n, value->>'collection' AS collection, value->>'key' AS key,
                        value->>'owner' AS owner, (value->>'read')::INTEGER AS read,
                        (value->>'write')::INTEGER AS write, (value->>'expected')::BIGINT AS expected
                        FROM jsonb_array_elements(w.body->'objects') WITH ORDINALITY LOOP
                    written := NULL;
                    objectValue := objectValues[firstValue + o.n];
                    IF o.expected IS NULL THEN
                        INSERT INTO objects AS t (collection, key, owner, value, read_permission, write_permission,
                            updated) VALUES (o.collection, o.key, o.owner, objectValue, o.read, o.write, stamp)
                        ON CONFLICT (collection, key, owner) DO UPDATE SET value = EXCLUDED.value,
                            read_permission = EXCLUDED.read_permission, write_permission = EXCLUDED.write_permission,
                            updated = EXCLUDED.updated, version = t.version + 1
                        WHERE t.write_permission <> 0 OR server
                        RETURNING t.version INTO written;
                    ELSIF o.expected = 0 THEN
                        INSERT INTO objects AS t (collection, key, owner, value, read_permission, write_permission,
                            updated) VALUES (o.collection, o.key, o.owner, objectValue, o.read, o.write, stamp)
                        ON CONFLICT (collection, key, owner) DO NOTHING
                        RETURNING t.version INTO written;
                    ELSE
                        UPDATE objects AS t SET value = objectValue, read_permission = o.read, write_permission = o.write,
                            updated = stamp, version = t.version + 1
                        WHERE t.collection = o.collection AND t.key = o.key AND t.owner = o.owner
                            AND t.version = o.expected AND (t.write_permission <> 0 OR server)
                        RETURNING t.version INTO written;
                    END IF;
                    IF written IS NULL THEN
                        storedVersion := NULL;
                        storedWrite := NULL;
                        SELECT t.version, t.write_permission INTO storedVersion, storedWrite FROM objects AS t
                            WHERE t.collection = o.collection AND t.key = o.key AND t.owner = o.owner;
                        refusedItem := o.n;
                        refusedAs := CASE WHEN storedWrite = 0 AND NOT server THEN 1 ELSE 2 END;
                        RAISE EXCEPTION 'refused' USING ERRCODE = 'OV409';
                    END IF;
                    versions := versions || written;
                END LOOP;
                IF w.body ? 'most' THEN
                    bytesAfter := coalesce((SELECT b.bytes FROM stored_bytes AS b WHERE b.owner = writer), 0);
                    IF bytesAfter > (w.body->>'most')::BIGINT AND bytesAfter > bytesBefore THEN
                        refusedItem := 0;
                        refusedAs := 5;
                        storedVersion := bytesAfter;
                        RAISE EXCEPTION 'refused' USING ERRCODE = 'OV409';
                    END IF;
                END IF;
                FOR i IN 1 .. coalesce(array_length(versions, 1), 0) LOOP
                    request := w.n;
                    item := i - 1;
                    refusal := 0;
                    version := versions[i];
                    RETURN NEXT;
                END LOOP;
            EXCEPTION WHEN SQLSTATE 'OV409' THEN
                request := w.n;
                item := refusedItem;
                refusal := refusedAs;
                version := coalesce(storedVersion, 0);
                RETURN NEXT;
            END;
        END LOOP;
    END
    $body$
    )",
     R"(
    CREATE TRIGGER objects_inserted AFTER INSERT ON objects BEGIN
        INSERT INTO stored_bytes (owner, bytes) VALUES (NEW.owner, NEW.value_bytes + 512)
            ON CONFLICT (owner) DO UPDATE SET bytes = bytes + excluded.bytes;
    END;
    CREATE TRIGGER objects_updated AFTER UPDATE ON objects WHEN OLD.owner = NEW.owner BEGIN
        UPDATE stored_bytes SET bytes = bytes + NEW.value_bytes - OLD.value_bytes WHERE owner = NEW.owner;
    END;
    CREATE TRIGGER objects_moved AFTER UPDATE ON objects WHEN OLD.owner <> NEW.owner BEGIN
        UPDATE stored_bytes SET bytes = bytes - OLD.value_bytes - 512 WHERE owner = OLD.owner;
        INSERT INTO stored_bytes (owner, bytes) VALUES (NEW.owner, NEW.value_bytes + 512)
            ON CONFLICT (owner) DO UPDATE SET bytes = bytes + excluded.bytes;
    END;
    CREATE TRIGGER objects_deleted AFTER DELETE ON objects BEGIN
        UPDATE stored_bytes SET bytes = bytes - OLD.value_bytes - 512 WHERE owner = OLD.owner;
    END;
    INSERT INTO stored_bytes (owner, bytes) SELECT owner, sum(value_bytes + 512) FROM objects GROUP BY owner
    )"},
};

// Attempts older than this are cleared as new ones come: longer than any limit's window. The addresses that an account
// was made or signed in from are kept for 30 days, its latest 16 of them: a player's homes and phones, where an
// attacker who has the password gains nothing by adding more.
constexpr std::int64_t attemptsKept = 3600LL * 1000000, ownAddressesKept = 30 * 24 * attemptsKept;
constexpr std::int64_t ownAddressesMost = 16;
// A session is kept while a token of it could still be presented: its refresh token lasts a week from its renewal.
constexpr std::int64_t sessionsKept = Sessions::RefreshSeconds * 1000000;

std::int64_t Integer(const std::optional<std::string>& text) {
    return text ? std::stoll(*text) : 0;
}

// Whether a statement so far is in the body of a SQLite trigger, which ends at the END of its body: its statements
// have semicolons.
bool InTrigger(const std::string& statement) {
    std::size_t first = statement.find_first_not_of(" \n\t");
    if (first == std::string::npos || statement.compare(first, 14, "CREATE TRIGGER") != 0
        || statement.find(" BEGIN") == std::string::npos)
        return false;
    std::size_t last = statement.find_last_not_of(" \n\t");
    return last < 2 || statement.compare(last - 2, 3, "END") != 0;
}

// Runs the statements of a migration one by one: neither database's statement interface takes several at once. A
// statement ends at a semicolon, but within a function's body ($body$ to $body$) or a trigger's.
void ExecScript(Connection& connection, const std::string& script) {
    constexpr std::string_view quote = "$body$";
    std::string statement;
    bool quoted = false;
    auto run = [&] {
        if (statement.find_first_not_of(" \n\t") != std::string::npos) connection.Exec(statement);
        statement.clear();
    };
    for (std::size_t at = 0; at < script.size(); ++at) {
        if (script.compare(at, quote.size(), quote) == 0) quoted = !quoted;
        if (script[at] == ';' && !quoted && !InTrigger(statement))
            run();
        else
            statement += script[at];
    }
    run();
}

Account ToAccount(const Row& row) {
    return {.id = *row[0], .displayName = *row[1], .password = *row[2]};
}

void InsertExclusionRecord(Connection& connection, const std::string& owner, std::int64_t now) {
    connection.Exec(
        "INSERT INTO objects (collection, key, owner, value, read_permission, write_permission, updated) "
        "VALUES ($1, $2, $3, $4, 1, 0, $5)",
        {ExclusionCollection, ExclusionKey, owner, R"({"IsExcluded":"False"})", now});
}

// The kept counts come in two levels: level 0 a bucket of a thousand of score, level 1 a group of 64 buckets, so that
// what lies above a record is the sum of at most 63 groups and 63 buckets, however many records there are.
constexpr std::int64_t bucketsAGroup = 64;

std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
    return value >= 0 ? value / by : -((-(value + 1)) / by) - 1;
}

// Moves records between kept counts: `changes` maps a bucket to the records it gains or loses. The rows are updated
// in one order, all buckets before all groups, each level in ascending order, so that two writers never wait on each
// other in a circle.
void ChangeCounts(Connection& connection, const std::string& board, const std::map<std::int64_t, int>& changes) {
    std::map<std::pair<int, std::int64_t>, std::int64_t> rows;
    for (auto [bucket, change] : changes) {
        rows[{0, bucket}] += change;
        rows[{1, FloorDivide(bucket, bucketsAGroup)}] += change;
    }
    for (auto [at, change] : rows)
        if (change != 0)
            connection.Exec(
                "INSERT INTO record_counts (board, level, bucket, records) VALUES ($1, $2, $3, $4) "
                "ON CONFLICT (board, level, bucket) DO UPDATE SET records = record_counts.records + $4",
                {board, std::int64_t{at.first}, at.second, change});
}

// The order of a board: a higher score first, then who reached it first; the owner settles the rest.
constexpr const char* ahead = "(score > $2 OR (score = $2 AND (reached < $3 OR (reached = $3 AND owner < $4))))";
constexpr const char* behind = "(score < $2 OR (score = $2 AND (reached > $3 OR (reached = $3 AND owner > $4))))";

bool ExcludedIn(Connection& connection, const std::string& owner) {
    Rows rows = connection.Exec("SELECT value FROM objects WHERE collection = $1 AND key = $2 AND owner = $3",
                                {ExclusionCollection, ExclusionKey, owner});
    return !rows.empty() && SaysExcluded(*rows[0][0]);
}

// The bytes that an owner's objects take, as the triggers of step 11 count them.
std::int64_t StoredBytes(Connection& connection, const std::string& owner) {
    Rows rows = connection.Exec("SELECT bytes FROM stored_bytes WHERE owner = $1", {owner});
    return rows.empty() ? 0 : Integer(rows[0][0]);
}

BoardRecord ToRecord(const Row& row) {
    return {.owner = *row[0], .score = Integer(row[1]), .subscore = Integer(row[2]), .metadata = *row[3]};
}

// Thrown out of a transaction to roll it back, with the outcome to answer.
template <typename Outcome>
struct Refused {
    Outcome outcome;
};

// Sign-in attempts. Those older than attemptsKept count for nothing, and are cleared as new ones come.
struct Attempts {
    std::int64_t count = 0, earliest = 0;
};

Attempts CountAttempts(Connection& connection, const std::string& kind, const std::string& subject,
                       std::int64_t since) {
    Rows rows = connection.Exec("SELECT count(*), min(at) FROM attempts WHERE kind = $1 AND subject = $2 AND at > $3",
                                {kind, subject, since});
    return {.count = Integer(rows[0][0]), .earliest = Integer(rows[0][1])};
}

void InsertAttempt(Connection& connection, const std::string& kind, const std::string& subject, std::int64_t at) {
    connection.Exec("INSERT INTO attempts (kind, subject, at) VALUES ($1, $2, $3)", {kind, subject, at});
}

// An account's own addresses are kept longer, for as long as the limits look for them.
void ForgetOldAttempts(Connection& connection, std::int64_t now) {
    connection.Exec("DELETE FROM attempts WHERE at < $1", {now - attemptsKept});
    connection.Exec("DELETE FROM known_addresses WHERE at < $1", {now - ownAddressesKept});
}

bool Known(Connection& connection, const std::string& account, const std::string& address, std::int64_t now) {
    return !connection
                .Exec("SELECT 1 FROM known_addresses WHERE account = $1 AND address = $2 AND at > $3",
                      {account, address, now - ownAddressesKept})
                .empty();
}

// Takes the locks of the subjects whose attempts a transaction counts and adds to, always in one order, so that two
// transactions never wait on each other in a circle.
void LockSubjects(Connection& connection, std::vector<std::string> subjects) {
    std::sort(subjects.begin(), subjects.end());
    for (const std::string& subject : subjects) connection.Lock(subject);
}

std::string Pair(const std::string& account, const std::string& address) {
    return address + " " + account;
}

// The three records of a failed sign-in: by address, by account, and by the two together.
std::vector<std::pair<std::string, std::string>> SignInSubjects(const std::string& account,
                                                                const std::string& address) {
    return {{"failure-address", address}, {"failure-account", account}, {"failure-pair", Pair(account, address)}};
}

// How far each account made sets the bound in all's clearing on.
std::int64_t CreationStep(const CreationLimits& limits) {
    return std::max<std::int64_t>(limits.allWindow / std::max(limits.inAll, 1), 1);
}

}  // namespace

std::int64_t Bucket(std::int64_t score) {
    return FloorDivide(score, 1000);
}

std::pair<std::int64_t, std::int64_t> BucketScores(std::int64_t bucket) {
    // The first and last buckets are cut by the ends of the range: counted wide, the bounds would overflow.
    constexpr __int128 least = std::numeric_limits<std::int64_t>::min(),
                       most = std::numeric_limits<std::int64_t>::max();
    __int128 first = __int128{bucket} * 1000, last = first + 999;
    return {static_cast<std::int64_t>(std::max(first, least)), static_cast<std::int64_t>(std::min(last, most))};
}

int Store::SchemaVersion() {
    return static_cast<int>(std::size(migrations));
}

Store::Store(std::unique_ptr<Database> database, std::int64_t accountBytes)
    : database(std::move(database)), accountBytes(accountBytes) {
    Migrate();
    if (this->database->SqlDialect() == Dialect::Postgres)
        groupWrites = std::make_unique<GroupWrites>(*this->database, accountBytes);
}

Store::~Store() = default;

void Store::Migrate() {
    // Each step is a transaction under the lock, so instances starting together apply each exactly once.
    for (int version = 1; version <= SchemaVersion(); ++version) {
        database->Transaction([&](Connection& connection) {
            connection.LockMigrations();
            connection.Exec(
                "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied "
                "BIGINT NOT NULL)");
            if (!connection.Exec("SELECT 1 FROM schema_migrations WHERE version = $1", {std::int64_t{version}}).empty())
                return;
            const Migration& step = migrations[version - 1];
            ExecScript(connection, step.both);
            if (step.postgres && database->SqlDialect() == Dialect::Postgres) ExecScript(connection, step.postgres);
            if (step.sqlite && database->SqlDialect() == Dialect::Sqlite) ExecScript(connection, step.sqlite);
            connection.Exec("INSERT INTO schema_migrations (version, applied) VALUES ($1, $2)",
                            {std::int64_t{version}, NowMicros()});
        });
    }
}

std::optional<Account> Store::AccountByEmail(const std::string& email) {
    return database->Read([&](Connection& connection) -> std::optional<Account> {
        Rows rows = connection.Exec("SELECT id, display_name, password FROM accounts WHERE email = $1", {email});
        if (rows.empty()) return std::nullopt;
        return ToAccount(rows[0]);
    });
}

std::optional<Account> Store::AccountById(const std::string& id) {
    auto found = Accounts({id});
    if (found.empty()) return std::nullopt;
    return found[0];
}

std::optional<Account> Store::CreateEmailAccount(const std::string& email, const std::string& passwordHash,
                                                 const std::string& displayName, std::int64_t now) {
    std::string id = NewUserId();
    return database->Transaction([&](Connection& connection) -> std::optional<Account> {
        Rows made = connection.Exec(
            "INSERT INTO accounts (id, email, password, display_name, created) "
            "VALUES ($1, $2, $3, $4, $5) ON CONFLICT DO NOTHING RETURNING id",
            {id, email, passwordHash, displayName, now});
        if (made.empty()) return std::nullopt;
        InsertExclusionRecord(connection, id, now);
        return Account{.id = id, .displayName = displayName, .password = passwordHash};
    });
}

Account Store::ServiceAccount(const std::string& serviceId, const std::string& displayName, std::int64_t now) {
    std::string id = NewUserId();
    return database->Transaction([&](Connection& connection) {
        Rows found =
            connection.Exec("SELECT id, display_name, password FROM accounts WHERE service_id = $1", {serviceId});
        if (!found.empty()) return ToAccount(found[0]);
        connection.Exec(
            "INSERT INTO accounts (id, service_id, password, display_name, created) "
            "VALUES ($1, $2, '', $3, $4)",
            {id, serviceId, displayName, now});
        InsertExclusionRecord(connection, id, now);
        return Account{.id = id, .displayName = displayName};
    });
}

std::optional<std::string> Store::StartSession(const std::string& owner, std::int64_t now) {
    std::string id = Sessions::NewSessionId();
    return database->Transaction([&](Connection& connection) -> std::optional<std::string> {
        if (ExcludedIn(connection, owner)) return std::nullopt;
        connection.Exec("DELETE FROM sessions WHERE renewed < $1", {now - sessionsKept});
        connection.Exec("INSERT INTO sessions (id, owner, generation, ended, renewed) VALUES ($1, $2, 1, 0, $3)",
                        {id, owner, now});
        return id;
    });
}

Store::Renewal Store::RenewSession(const std::string& session, const std::string& owner, std::int64_t generation,
                                   std::int64_t now) {
    return database->Transaction([&](Connection& connection) -> Renewal {
        Rows rows = connection.Exec(
            std::string("SELECT generation, ended FROM sessions WHERE id = $1 AND owner = $2") + connection.ForUpdate(),
            {session, owner});
        if (rows.empty() || Integer(rows[0][1]) != 0) return {.outcome = Renewal::Outcome::Ended};
        // An older token of the session is one that was renewed already: whoever presents it, the thief or the
        // player, the other holds the newer one, so the session ends for both.
        Rows account = connection.Exec("SELECT id, display_name, password FROM accounts WHERE id = $1", {owner});
        Renewal::Outcome outcome = Integer(rows[0][0]) != generation ? Renewal::Outcome::Reused
                                   : ExcludedIn(connection, owner)   ? Renewal::Outcome::Excluded
                                   : account.empty()                 ? Renewal::Outcome::Ended
                                                                     : Renewal::Outcome::Renewed;
        if (outcome != Renewal::Outcome::Renewed) {
            connection.Exec("UPDATE sessions SET ended = $2 WHERE id = $1", {session, now});
            return {.outcome = outcome};
        }
        connection.Exec("UPDATE sessions SET generation = $2, renewed = $3 WHERE id = $1",
                        {session, generation + 1, now});
        return {.outcome = Renewal::Outcome::Renewed, .generation = generation + 1, .account = ToAccount(account[0])};
    });
}

bool Store::EndSession(const std::string& session, std::int64_t now) {
    return database->Transaction([&](Connection& connection) {
        return !connection
                    .Exec("UPDATE sessions SET ended = $2 WHERE id = $1 AND ended = 0 RETURNING id", {session, now})
                    .empty();
    });
}

bool Store::SessionLasts(const std::string& session) {
    return !database->Statement("SELECT 1 FROM sessions WHERE id = $1 AND ended = 0", {session}).empty();
}

std::vector<Account> Store::Accounts(const std::vector<std::string>& ids) {
    return database->Read([&](Connection& connection) {
        std::vector<Account> found;
        for (const std::string& id : ids)
            for (const Row& row :
                 connection.Exec("SELECT id, display_name, password FROM accounts WHERE id = $1", {id}))
                found.push_back(ToAccount(row));
        return found;
    });
}

std::int64_t Store::RecordSignIn(const std::string& account, const std::string& address, std::int64_t now,
                                 const SignInLimits& limits) {
    return database->Transaction([&](Connection& connection) -> std::int64_t {
        LockSubjects(connection, {"failure-address " + address, "failure-account " + account});
        ForgetOldAttempts(connection, now);
        const std::string pair = Pair(account, address);
        const std::int64_t since = now - limits.window;
        Attempts byAddress = CountAttempts(connection, "failure-address", address, since);
        if (byAddress.count >= limits.perAddress) return byAddress.earliest + limits.window - now;
        Attempts byPair = CountAttempts(connection, "failure-pair", pair, since);
        if (byPair.count >= limits.perAccount) return byPair.earliest + limits.window - now;
        Attempts inAll = CountAttempts(connection, "failure-account", account, now - limits.slowWindow);
        if (inAll.count >= limits.perAccountInAll && !Known(connection, account, address, now))
            return inAll.earliest + limits.slowWindow - now;
        for (auto [kind, subject] : SignInSubjects(account, address)) InsertAttempt(connection, kind, subject, now);
        return 0;
    });
}

void Store::Withdraw(const std::string& account, const std::string& address, std::int64_t now) {
    database->Transaction([&](Connection& connection) {
        for (auto [kind, subject] : SignInSubjects(account, address))
            connection.Exec("DELETE FROM attempts WHERE kind = $1 AND subject = $2 AND at = $3", {kind, subject, now});
    });
}

void Store::SignedIn(const std::string& account, const std::string& address, std::int64_t now) {
    database->Transaction([&](Connection& connection) {
        for (auto [kind, subject] : SignInSubjects(account, address))
            connection.Exec("DELETE FROM attempts WHERE kind = $1 AND subject = $2 AND at = $3", {kind, subject, now});
        connection.Exec(
            "INSERT INTO known_addresses (account, address, at) VALUES ($1, $2, $3) "
            "ON CONFLICT (account, address) DO UPDATE SET at = excluded.at",
            {account, address, now});
        connection.Exec(
            "DELETE FROM known_addresses WHERE account = $1 AND address NOT IN (SELECT address FROM known_addresses "
            "WHERE account = $1 ORDER BY at DESC, address LIMIT $2)",
            {account, ownAddressesMost});
    });
}

bool Store::KnownAddress(const std::string& account, const std::string& address, std::int64_t now) {
    return database->Read([&](Connection& connection) { return Known(connection, account, address, now); });
}

bool Store::GoesFirst(const std::string& account, const std::string& address, std::int64_t now, std::int64_t window,
                      int most) {
    // Read first, so that a sign-in from an address new to the account, as a guesser's are, writes nothing.
    if (!database->Read([&](Connection& connection) { return Known(connection, account, address, now); })) return false;
    return database->Transaction([&](Connection& connection) {
        LockSubjects(connection, {"first " + address});
        if (CountAttempts(connection, "first", address, now - window).count >= most) return false;
        InsertAttempt(connection, "first", address, now);
        return true;
    });
}

std::int64_t Store::RecordCreation(const std::string& address, std::int64_t now, const CreationLimits& limits) {
    return database->Transaction([&](Connection& connection) -> std::int64_t {
        LockSubjects(connection, {"creation " + address, "creations"});
        ForgetOldAttempts(connection, now);
        Attempts made = CountAttempts(connection, "creation", address, now - limits.window);
        if (made.count >= limits.perAddress) return made.earliest + limits.window - now;
        // The time the bound in all is clear, kept as the one attempt of its kind.
        const std::int64_t each = CreationStep(limits);
        Rows clear = connection.Exec("SELECT max(at) FROM attempts WHERE kind = 'creations-clear'");
        const std::int64_t backlog =
            std::max<std::int64_t>(0, clear.empty() || !clear[0][0] ? 0 : Integer(clear[0][0]) - now);
        // An ask or so lately is anyone's, a player's who tries again after a mistyped e-mail.
        const double weight = std::max({static_cast<double>(made.count), limits.asked - 1, limits.blockAsked, 0.0});
        // However much it weighs, an address may make one while the bound is clear.
        const auto share =
            std::max(static_cast<std::int64_t>(static_cast<double>(limits.allWindow) / (weight + 1)), each);
        if (backlog + each > share) return std::max<std::int64_t>(backlog + each - share, 1000000);
        connection.Exec("DELETE FROM attempts WHERE kind = 'creations-clear'");
        InsertAttempt(connection, "creations-clear", "", now + backlog + each);
        InsertAttempt(connection, "creation", address, now);
        return 0;
    });
}

void Store::WithdrawCreation(const std::string& address, std::int64_t now, const CreationLimits& limits) {
    database->Transaction([&](Connection& connection) {
        LockSubjects(connection, {"creation " + address, "creations"});
        connection.Exec("DELETE FROM attempts WHERE kind = 'creation' AND subject = $1 AND at = $2", {address, now});
        connection.Exec("UPDATE attempts SET at = at - $1 WHERE kind = 'creations-clear'", {CreationStep(limits)});
    });
}

Store::ObjectsRead Store::ReadObjects(const std::vector<ObjectId>& ids, std::size_t most) {
    // A value comes back only while it fits what is left of `most`, so that a read never holds more than its caller
    // made room for; a value that doesn't comes back as its length alone. The lengths are in bytes on both, and
    // neither reads the value to tell it.
    const std::string length = database->SqlDialect() == Dialect::Postgres ? "octet_length(value)" : "value_bytes";
    const std::string sql = "SELECT CASE WHEN " + length + " <= $4 THEN value END, " + length
                          + ", read_permission, write_permission, version FROM objects WHERE collection = $1 AND "
                            "key = $2 AND owner = $3";
    return database->Read([&](Connection& connection) {
        ObjectsRead read;
        for (const ObjectId& id : ids) {
            const std::size_t left = read.whole ? most - read.bytes : 0;
            for (Row& row : connection.Exec(sql, {id.collection, id.key, id.owner, static_cast<std::int64_t>(left)})) {
                read.bytes += static_cast<std::size_t>(Integer(row[1]));
                if (!row[0]) read.whole = false;
                read.objects.push_back({.collection = id.collection,
                                        .key = id.key,
                                        .owner = id.owner,
                                        .value = row[0] ? std::move(*row[0]) : std::string(),
                                        .read = static_cast<int>(Integer(row[2])),
                                        .write = static_cast<int>(Integer(row[3])),
                                        .version = Integer(row[4])});
            }
        }
        if (!read.whole)
            for (StoredObject& object : read.objects) std::string().swap(object.value);
        return read;
    });
}

void Store::WriteObjects(std::shared_ptr<const std::vector<StoredObject>> objects, const std::string& session,
                         std::int64_t now, WrittenLater done) {
    if (groupWrites) return groupWrites->Write(std::move(objects), session, now, std::move(done));
    Written written;
    try {
        written = WriteObjects(*objects, session, now);
    } catch (...) {
        return done({}, std::current_exception());
    }
    done(std::move(written), nullptr);
}

Store::Written Store::WriteObjects(const std::vector<StoredObject>& objects, const std::string& session,
                                   std::int64_t now) {
    // PostgreSQL runs the same rules in its write_objects function, for many requests in one statement and commit.
    if (groupWrites) return groupWrites->Write(objects, session, now);
    const bool asServer = session.empty();
    try {
        return database->Transaction([&](Connection& connection) {
            Written done;
            // The writer is checked in the write's own transaction: a write after its sign-out's commit, or its
            // account's exclusion, is refused.
            std::string writer;
            std::int64_t bytesBefore = 0;
            if (!asServer) {
                Rows lasting = connection.Exec("SELECT owner FROM sessions WHERE id = $1 AND ended = 0", {session});
                if (lasting.empty()) return Written{.outcome = Written::Outcome::Ended};
                writer = *lasting[0][0];
                if (ExcludedIn(connection, writer)) return Written{.outcome = Written::Outcome::Excluded};
                bytesBefore = StoredBytes(connection, writer);
                // What the write would take them to, before it is written, from each object's last value in the
                // write in place of what is stored: a write past the bound costs no more than its reading.
                // As if every object were new, the most it could take them to: only past the bound is what is stored
                // read, to take it off (a value's length lies past the value in its row, which SQLite reads whole to
                // reach it).
                std::map<std::pair<std::string, std::string>, std::int64_t> named;
                std::int64_t bytesAfter = bytesBefore;
                for (const StoredObject& object : objects) {
                    named[{object.collection, object.key}] = static_cast<std::int64_t>(object.value.size());
                    bytesAfter += static_cast<std::int64_t>(object.value.size()) + ObjectRowBytes;
                }
                if (bytesAfter > accountBytes) {
                    bytesAfter = bytesBefore;
                    for (const auto& [id, bytes] : named) {
                        bytesAfter += bytes + ObjectRowBytes;
                        Rows stored = connection.Exec(
                            "SELECT value_bytes FROM objects WHERE collection = $1 AND key = $2 AND owner = $3",
                            {id.first, id.second, writer});
                        if (!stored.empty()) bytesAfter -= Integer(stored[0][0]) + ObjectRowBytes;
                    }
                    if (bytesAfter > accountBytes && bytesAfter > bytesBefore)
                        return Written{.outcome = Written::Outcome::Full, .stored = bytesAfter};
                }
            }
            for (std::size_t i = 0; i < objects.size(); ++i) {
                const StoredObject& object = objects[i];
                std::vector<Value> values = {object.collection,
                                             object.key,
                                             object.owner,
                                             object.value,
                                             std::int64_t{object.read},
                                             std::int64_t{object.write},
                                             now,
                                             std::int64_t{asServer}};
                // One statement an object: an object stored with write permission 0 is left as it is, and so is one
                // that has moved on from the version the writer expects; either refuses the lot.
                Rows written;
                if (!object.expected) {
                    written = connection.Exec(
                        "INSERT INTO objects (collection, key, owner, value, read_permission, write_permission, "
                        "updated) "
                        "VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (collection, key, owner) DO UPDATE SET value "
                        "= "
                        "$4, read_permission = $5, write_permission = $6, updated = $7, version = objects.version + 1 "
                        "WHERE objects.write_permission <> 0 OR $8 = 1 RETURNING version",
                        values);
                } else if (*object.expected == 0) {
                    values.resize(7);
                    written = connection.Exec(
                        "INSERT INTO objects (collection, key, owner, value, read_permission, write_permission, "
                        "updated) "
                        "VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (collection, key, owner) DO NOTHING "
                        "RETURNING version",
                        values);
                } else {
                    values.push_back(*object.expected);
                    written = connection.Exec(
                        "UPDATE objects SET value = $4, read_permission = $5, write_permission = $6, updated = $7, "
                        "version = version + 1 WHERE collection = $1 AND key = $2 AND owner = $3 AND version = $9 AND "
                        "(write_permission <> 0 OR $8 = 1) RETURNING version",
                        values);
                }
                if (written.empty()) {
                    Rows stored = connection.Exec(
                        "SELECT version, write_permission FROM objects WHERE collection = $1 AND key = $2 AND owner = "
                        "$3",
                        {object.collection, object.key, object.owner});
                    bool readOnly = !stored.empty() && Integer(stored[0][1]) == 0 && !asServer;
                    throw Refused<Written>{{.outcome = readOnly ? Written::Outcome::ReadOnly : Written::Outcome::Moved,
                                            .which = i,
                                            .stored = stored.empty() ? 0 : Integer(stored[0][0])}};
                }
                done.versions.push_back(Integer(written[0][0]));
            }
            // And what the objects' triggers counted, once it is written.
            if (!asServer) {
                const std::int64_t bytesAfter = StoredBytes(connection, writer);
                if (bytesAfter > accountBytes && bytesAfter > bytesBefore)
                    throw Refused<Written>{{.outcome = Written::Outcome::Full, .stored = bytesAfter}};
            }
            return done;
        });
    } catch (const Refused<Written>& refused) {
        return refused.outcome;
    }
}

Store::Progress Store::AddProgress(const ObjectId& id, const std::vector<std::pair<std::string, double>>& amounts,
                                   std::int64_t now) {
    return database->Transaction([&](Connection& connection) {
        Rows rows = connection.Exec(std::string("SELECT value FROM objects WHERE collection = $1 AND key = $2 AND "
                                                "owner = $3")
                                        + connection.ForUpdate(),
                                    {id.collection, id.key, id.owner});
        if (rows.empty()) return Progress{.outcome = Progress::Outcome::NoObject};
        nlohmann::json value = nlohmann::json::parse(*rows[0][0], nullptr, false);
        if (!value.is_object() || !value.contains("communityGoals") || !value["communityGoals"].is_object())
            return Progress{.outcome = Progress::Outcome::NoGoals};
        nlohmann::json& goals = value["communityGoals"];
        for (const auto& [goal, amount] : amounts) {
            if (!goals.contains(goal) || !goals[goal].is_object() || !goals[goal]["progress"].is_number())
                return Progress{.outcome = Progress::Outcome::NoGoal, .goal = goal};
            double progress = goals[goal]["progress"].get<double>() + amount;
            if (!std::isfinite(progress)) return Progress{.outcome = Progress::Outcome::NotFinite, .goal = goal};
            goals[goal]["progress"] = progress;
        }
        connection.Exec("UPDATE objects SET value = $4, updated = $5 WHERE collection = $1 AND key = $2 AND owner = $3",
                        {id.collection, id.key, id.owner, value.dump(), now});
        return Progress{};
    });
}

std::optional<BoardRecord> Store::WriteRecord(const std::string& board, const BoardRecord& record, std::int64_t now) {
    return database->Transaction([&](Connection& connection) -> std::optional<BoardRecord> {
        if (ExcludedIn(connection, record.owner)) return std::nullopt;
        Rows existing = connection.Exec(std::string("SELECT owner, score, subscore, metadata FROM records WHERE board "
                                                    "= $1 AND owner = $2")
                                            + connection.ForUpdate(),
                                        {board, record.owner});
        if (existing.empty()) {
            connection.Exec(
                "INSERT INTO records (board, owner, score, subscore, metadata, reached) VALUES ($1, $2, "
                "$3, $4, $5, $6)",
                {board, record.owner, record.score, record.subscore, record.metadata, now});
            ChangeCounts(connection, board, {{Bucket(record.score), 1}});
            return record;
        }
        BoardRecord kept = ToRecord(existing[0]);
        if (record.score <= kept.score) return kept;
        connection.Exec(
            "UPDATE records SET score = $3, subscore = $4, metadata = $5, reached = $6 WHERE board = $1 "
            "AND owner = $2",
            {board, record.owner, record.score, record.subscore, record.metadata, now});
        if (Bucket(kept.score) != Bucket(record.score))
            ChangeCounts(connection, board, {{Bucket(kept.score), -1}, {Bucket(record.score), 1}});
        return record;
    });
}

Around Store::ListAround(const std::string& board, const std::string& owner, int limit) {
    return database->Read([&](Connection& connection) {
        Around around;
        around.count = Integer(connection.Exec(
            "SELECT COALESCE(sum(records), 0) FROM record_counts WHERE board = $1 AND level = 1", {board})[0][0]);
        Rows own = connection.Exec(
            "SELECT owner, score, subscore, metadata, reached FROM records WHERE board = $1 AND "
            "owner = $2",
            {board, owner});
        if (own.empty()) return around;
        BoardRecord mine = ToRecord(own[0]);
        std::int64_t reached = Integer(own[0][4]), bucket = Bucket(mine.score);
        // Those in higher buckets come from the kept counts; only the owner's own bucket is counted on the index.
        std::int64_t group = FloorDivide(bucket, bucketsAGroup);
        std::int64_t higher = Integer(
            connection.Exec("SELECT COALESCE(sum(records), 0) FROM record_counts WHERE board = $1 AND ((level = 1 AND "
                            "bucket > $2) OR (level = 0 AND bucket > $3 AND bucket < $4))",
                            {board, group, bucket, (group + 1) * bucketsAGroup})[0][0]);
        auto [lowest, highest] = BucketScores(bucket);
        std::vector<Value> place = {board, mine.score, reached, owner, lowest, highest};
        std::int64_t sameBucket =
            Integer(connection.Exec(std::string("SELECT count(*) FROM records WHERE board = $1 AND score >= $5 AND "
                                                "score <= $6 AND ")
                                        + ahead,
                                    place)[0][0]);
        mine.rank = higher + sameBucket + 1;

        // The neighbours: half the rest above, the others below.
        int above = (limit - 1) / 2, below = limit - 1 - above;
        std::vector<Value> near = {board, mine.score, reached, owner, std::int64_t{above}};
        Rows better;
        if (above > 0)
            better = connection.Exec(std::string("SELECT owner, score, subscore, metadata FROM records WHERE board = "
                                                 "$1 AND ")
                                         + ahead + " ORDER BY score ASC, reached DESC, owner DESC LIMIT $5",
                                     near);
        for (std::size_t i = better.size(); i-- > 0;) {
            BoardRecord& record = around.records.emplace_back(ToRecord(better[i]));
            record.rank = mine.rank - static_cast<std::int64_t>(i) - 1;
        }
        around.records.push_back(mine);
        near[4] = std::int64_t{below};
        Rows worse;
        if (below > 0)
            worse = connection.Exec(std::string("SELECT owner, score, subscore, metadata FROM records WHERE board = "
                                                "$1 AND ")
                                        + behind + " ORDER BY score DESC, reached ASC, owner ASC LIMIT $5",
                                    near);
        for (std::size_t i = 0; i < worse.size(); ++i) {
            BoardRecord& record = around.records.emplace_back(ToRecord(worse[i]));
            record.rank = mine.rank + static_cast<std::int64_t>(i) + 1;
        }
        return around;
    });
}

bool Store::DeleteRecord(const std::string& board, const std::string& owner) {
    return database->Transaction([&](Connection& connection) {
        Rows gone =
            connection.Exec("DELETE FROM records WHERE board = $1 AND owner = $2 RETURNING score", {board, owner});
        if (gone.empty()) return false;
        ChangeCounts(connection, board, {{Bucket(Integer(gone[0][0])), -1}});
        return true;
    });
}

bool Store::Exclude(const std::string& owner, const std::string& reason, const std::string& administrator,
                    std::int64_t now) {
    return database->Transaction([&](Connection& connection) {
        if (connection.Exec("SELECT 1 FROM accounts WHERE id = $1", {owner}).empty()) return false;
        connection.Exec(
            "INSERT INTO objects (collection, key, owner, value, read_permission, write_permission, "
            "updated) VALUES ($1, $2, $3, $4, 1, 0, $5) ON CONFLICT (collection, key, owner) DO UPDATE "
            "SET value = $4, read_permission = 1, write_permission = 0, updated = $5",
            {ExclusionCollection, ExclusionKey, owner, R"({"IsExcluded":"True"})", now});
        connection.Exec(
            "INSERT INTO exclusions (owner, reason, administrator, at) VALUES ($1, $2, $3, $4) ON "
            "CONFLICT (owner) DO UPDATE SET reason = $2, administrator = $3, at = $4",
            {owner, reason, administrator, now});
        return true;
    });
}

bool Store::IsExcluded(const std::string& owner) {
    return database->Read([&](Connection& connection) { return ExcludedIn(connection, owner); });
}

}  // namespace orvak::server
